// A lossy line driven by sources at its ends.
#pragma once

#include "common/line/per_unit_length.hpp"
#include "timedomain/grid.hpp"
#include "timedomain/hembriko/loss_matrices.hpp"
#include "timedomain/terminations.hpp"
#include "timedomain/waveform.hpp"

namespace mtl::hembriko {

inline constexpr int max_N = max_signal_conductors;
inline constexpr int max_NDZ = max_cells;

struct Problem {
  Grid grid;
  Connections connections;
  Terminations terminations;
  PerUnitLength matrices;
  LossMatrices losses;
  SourceTable sources;
};

}  // namespace mtl::hembriko

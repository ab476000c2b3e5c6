// A lossless line under an incident plane wave.
#pragma once

#include "common/line/per_unit_length.hpp"
#include "common/line/plane_wave.hpp"
#include "timedomain/grid.hpp"
#include "timedomain/terminations.hpp"
#include "timedomain/waveform.hpp"

namespace mtl::yarrold {

inline constexpr int max_N = 2;
inline constexpr int max_NDZ = 200;

/// How each conductor picks up the incident field.
struct FieldTerms {
  ConductorVector AT;  ///< transverse term, m
  ConductorVector AL;  ///< longitudinal term, s
};

struct Problem {
  Grid grid;
  int IOUT = 0;  ///< the conductor whose voltages are tabulated
  WaveAngles angles;
  FieldTerms field_terms;
  Terminations terminations;
  PerUnitLength matrices;
  FieldTable field;
};

}  // namespace mtl::yarrold

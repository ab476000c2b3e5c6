// A lossless line in a homogeneous medium, driven by sources at its ends.
#pragma once

#include "timedomain/terminations.hpp"
#include "timedomain/waveform.hpp"

namespace mtl::gostek {

inline constexpr int max_N = 2;
inline constexpr int max_NPD = 100;

struct Problem {
  Real TOTLEN;  ///< line length, m
  Real VP;      ///< the speed of every wave in the medium, m/s
  int NTD = 0;  ///< number of one-way delays to compute
  int NPD = 0;  ///< number of solution points per delay
  Connections connections;
  Terminations terminations;
  ConductorMatrix ZC;  ///< characteristic impedance matrix, VP L, ohm
  SourceTable sources;
};

}  // namespace mtl::gostek

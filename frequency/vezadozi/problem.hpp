// A lossy line with sources and impedances at both ends, under a plane wave.
#pragma once

#include "common/line/losses.hpp"
#include "common/line/per_unit_length.hpp"
#include "common/line/plane_wave.hpp"
#include "frequency/vezadozi/complex_matrix.hpp"

namespace mtl::vezadozi {

/// With I the currents into the line, the voltages at an end are V - Z I.
struct Termination {
  ComplexVector V;  ///< sources, V: VS at the near end, VL at the far end
  ComplexMatrix Z;  ///< impedances, ohm: ZS at the near end, ZL at the far end
};

struct Problem {
  int N = 0;     ///< number of signal conductors, NCOND - 1
  Real TOTLEN;   ///< line length, m
  int IOUT = 0;  ///< the conductor whose voltages are tabulated
  Real E0;       ///< amplitude of the incident field at the origin, V/m
  Illumination illumination;
  Losses losses;
  Termination near;
  Termination far;
  PerUnitLength matrices;
};

}  // namespace mtl::vezadozi

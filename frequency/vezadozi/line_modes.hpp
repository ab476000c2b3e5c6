// The modes of a lossy line at one frequency.
#pragma once

#include "frequency/vezadozi/problem.hpp"

namespace mtl::vezadozi {

struct LineModes {
  ComplexVector GAMMA;  ///< propagation constant of each mode, 1/m; the real part is not negative
  ComplexMatrix TMODE;  ///< column k holds the conductor currents of a forward wave of mode k
  ComplexMatrix ZCT;    ///< column k holds that wave's conductor voltages, ohm
  ComplexMatrix QMODE;  ///< ZCT with column k divided by GAMMA(k), ohm m
};

/// The angular frequency OMEGA, rad/s, of F in Hz.
double angular_frequency(Real F);

LineModes line_modes(const PerUnitLength& matrices, const Losses& losses, Real F);

}  // namespace mtl::vezadozi

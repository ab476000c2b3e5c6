// The modes of a lossless line: the change of variables that makes L and C diagonal together.
#pragma once

#include "common/math/conductor_matrix.hpp"

namespace mtl {

/// TV transposed is the inverse of TI.
struct Modes {
  ConductorMatrix TV;        ///< conductor voltages = TV times modal voltages
  ConductorMatrix TI;        ///< conductor currents = TI times modal currents; unit columns
  ConductorVector ZC;        ///< characteristic impedance of each mode, ohm
  ConductorVector velocity;  ///< of each mode, m/s
};

/// C in F/m and L in H/m. Ends the run unless both are positive definite.
Modes DIAG(const ConductorMatrix& C, const ConductorMatrix& L);

}  // namespace mtl

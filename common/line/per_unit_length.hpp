// What makes a lossless line: its two symmetric per-unit-length matrices.
#pragma once

#include "common/math/conductor_matrix.hpp"

namespace mtl {

struct PerUnitLength {
  ConductorMatrix L;  ///< inductance, H/m
  ConductorMatrix C;  ///< capacitance, F/m
};

}  // namespace mtl

// The conductor losses as matrices.
#pragma once

#include "common/line/losses.hpp"

namespace mtl::hembriko {

/// The series impedance per unit length is L s + R + KS sqrt(s), s being the Laplace variable.
struct LossMatrices {
  ConductorMatrix R;   ///< ohm/m
  ConductorMatrix KS;  ///< ohm sqrt(s)/m
};

/// Ends the run if a break frequency is negative.
LossMatrices loss_matrices(const Losses& losses);

}  // namespace mtl::hembriko

// Eigenvalues and eigenvectors of a real symmetric matrix by cyclic Jacobi rotations.
#pragma once

#include "common/math/conductor_matrix.hpp"

namespace mtl {

struct Eigensystem {
  ConductorVector values;  ///< unsorted: each stays where the rotations leave it
  ConductorMatrix V;       ///< column j is the unit eigenvector of value j
};

/// A must be of order 1 or more.
Eigensystem JACOBI(ConductorMatrix A);

}  // namespace mtl

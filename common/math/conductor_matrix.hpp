// Matrices and vectors with one row for each signal conductor, or mode, of a line.
#pragma once

#include "common/math/matrix.hpp"
#include "common/math/vector.hpp"

namespace mtl {

/// The widest line that any program solves. Each program checks its own, often smaller, limit.
inline constexpr int max_signal_conductors = 10;

using ConductorMatrix = Matrix<max_signal_conductors>;
using ConductorVector = Vector<max_signal_conductors>;

}  // namespace mtl

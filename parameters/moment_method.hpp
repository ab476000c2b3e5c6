// The method of moments for a row of lands: each sub-strip carries a uniform charge, and the
// potential is matched at the sub-strips' centres.
#pragma once

#include <cmath>

#include "common/line/constants.hpp"
#include "common/math/matrix.hpp"
#include "parameters/board.hpp"

namespace mtl {

/// A matrix with one row for each sub-strip, or for each land.
using BoardMatrix = Matrix<max_sub_strips>;

/// The potential at the centre of one sub-strip due to a unit charge per unit length on another,
/// in m/F; d is the distance between their centres, m.
using PotentialCoefficient = Real (*)(const Board& board, Real d);

/// A line charge q in free space has the potential -q K ln(r); m/F.
inline constexpr Real K = 1 / (2 * PI * EPS0);

/// Whether the series of a potential coefficient needs another term after this one.
inline bool series_goes_on(Real term, Real sum) {
  constexpr Real tolerance = 1.0E-5;
  return Real{std::abs(term / sum)} >= tolerance;
}

/// The capacitance matrix of the lands, F/m, in the surroundings that `coefficient` describes.
/// A report of failed arithmetic in that routine calls it `name`.
BoardMatrix capacitance(const Board& board, PotentialCoefficient coefficient, const char* name);

/// The inductance matrix, H/m, from the capacitance matrix with the dielectric removed.
BoardMatrix inductance(const BoardMatrix& C0);

}  // namespace mtl

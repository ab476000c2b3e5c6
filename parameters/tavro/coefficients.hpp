// Potential coefficients, in m/F, of sub-strips at the height H over a ground plane whose centres
// are the distance d apart.
#pragma once

#include "parameters/board.hpp"

namespace mtl::tavro {

/// In free space: the charged sub-strip and its one image in the ground plane.
Real PHI(const Board& board, Real d);

/// On the face of the board: the sub-strip and the endless row of images that the ground plane and
/// the dielectric interface make of it.
Real PHIB(const Board& board, Real d);

}  // namespace mtl::tavro

// The potential coefficient of sub-strips midway between two ground planes.
#pragma once

#include "parameters/board.hpp"

namespace mtl::quendira {

/// In m/F, with the dielectric removed, for centres the distance d apart. It is a sum over the odd
/// parallel-plate modes m = 1, 3, 5, ..., each of which dies away as exp(-m pi x / H).
Real PHIB(const Board& board, Real d);

}  // namespace mtl::quendira

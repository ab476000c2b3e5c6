// A row of equal lands of zero thickness, each cut into equal sub-strips.
#pragma once

#include <cstdint>

#include "common/math/real.hpp"

namespace mtl {

inline constexpr int max_sub_strips = 150;

struct Board {
  int NL = 0;    ///< number of lands
  int NDIV = 0;  ///< number of sub-strips per land
  Real W;        ///< land width, m
  Real S;        ///< edge-to-edge separation of neighbouring lands, m
  Real H;        ///< board thickness (TAVRO) or separation of the ground planes (QUENDIRA), m
  Real EPSR;     ///< relative dielectric constant

  /// Width of a sub-strip, m.
  Real DELTA() const { return W / NDIV; }

  bool fits_capacity() const { return NL >= 1 && std::int64_t{NL} * NDIV <= max_sub_strips; }
};

}  // namespace mtl

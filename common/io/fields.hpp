// Numbers as fixed-width text, right-justified. The last digit is rounded half away from zero, a
// zero has no sign, and a number too wide for its field fills it with asterisks.
#pragma once

#include <string>

#include "common/math/real.hpp"

namespace mtl {

std::string integer_field(int value, int width);
std::string fixed_field(Real value, int width, int decimals);
std::string exponent_field(Real value, int width, int decimals);

/// I<3>(42) is " 42".
template <int Width>
std::string I(int value) {
  return integer_field(value, Width);
}

/// F<5, 1>(2.25) is "  2.3".
template <int Width, int Decimals>
std::string F(Real value) {
  static_assert(Width >= Decimals + 3, "the field must have room for a sign and a leading zero");
  return fixed_field(value, Width, Decimals);
}

/// E<10, 3>(-1062.5) is "-1.063E+03".
template <int Width, int Decimals>
std::string E(Real value) {
  static_assert(Width >= Decimals + 7, "the field must have room for every value");
  return exponent_field(value, Width, Decimals);
}

inline std::string blanks(int count) { return std::string(count, ' '); }

}  // namespace mtl

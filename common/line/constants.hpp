// Physical constants and unit conversions. They are single-precision values like any other, and
// the last printed digit of a result depends on that.
#pragma once

#include <numbers>

#include "common/math/real.hpp"

namespace mtl {

inline constexpr Real PI = std::numbers::pi;

/// Degrees per radian, from the unrounded pi: one unit of the last place above 180 / PI.
inline constexpr Real RADDEG = 180 / std::numbers::pi;

inline constexpr Real V0 = 2.997925E8;            ///< speed of light, m/s
inline constexpr Real V0SQ = V0 * V0;             ///< its square, m^2/s^2
inline constexpr Real V0_INVERSE = 3.3356404E-9;  ///< its reciprocal, s/m

inline constexpr Real EPS0 = 1 / (V0SQ * Real{4.0E-7} * PI);  ///< permittivity of free space, F/m

inline constexpr Real MIL = 2.54E-5;  ///< metres per mil

}  // namespace mtl

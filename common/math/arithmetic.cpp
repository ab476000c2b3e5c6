/*
 * Turns failed arithmetic into a FatalError, either by polling the sticky floating-point flags or
 * by testing one value as it is rounded. Both ways clear the flags before throwing, so that an
 * error caught further up is not blamed on a later routine.
 */
#include "common/math/arithmetic.hpp"

#include <cfenv>
#include <cmath>
#include <string>

#include "common/fatal_error.hpp"

namespace mtl {
namespace {

constexpr int error_flags = FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID;

/// An infinity soon breeds invalid operations, so its causes are looked at first.
std::string describe_failure() {
  if (std::fetestexcept(FE_OVERFLOW) != 0) return "A value overflows (the limit is 3.4E+38)";
  if (std::fetestexcept(FE_DIVBYZERO) != 0) return "A value is divided by zero";
  return "An operation has no result (such as 0/0)";
}

}  // namespace

bool arithmetic_failed() { return std::fetestexcept(error_flags) != 0; }

void clear_arithmetic_errors() { std::feclearexcept(error_flags); }

void check_arithmetic(const char* routine) {
  if (!arithmetic_failed()) return;
  // The description is read from the flags, so it must precede the clearing.
  const std::string failure = describe_failure();
  clear_arithmetic_errors();
  throw FatalError{failure + ": check the sizes and units of the input values", routine};
}

Real checked(double value, std::string_view what) {
  const Real rounded = value;
  // 1E+39 is finite as a double but rounds to infinity here.
  if (std::isfinite(static_cast<double>(rounded))) return rounded;
  clear_arithmetic_errors();
  throw FatalError{std::string{what} + " is beyond the range of single precision (3.4E+38)"};
}

}  // namespace mtl

// Arithmetic errors as fatal errors. What ordinary input can reach has a check in the user's terms;
// the floating-point status flags are the net under those checks.
#pragma once

#include <string_view>

#include "common/math/real.hpp"

namespace mtl {

/// Whether an overflow, a division by zero or an invalid operation has happened since the last
/// check. Underflow is not an error.
bool arithmetic_failed();

/// Forgets the arithmetic errors that have happened so far.
void clear_arithmetic_errors();

/// Ends the run, blaming `routine`, if arithmetic has failed since the last check.
void check_arithmetic(const char* routine = nullptr);

/// `value` rounded to single precision; ends the run, naming it `what`, if it does not fit.
Real checked(double value, std::string_view what);

}  // namespace mtl

/*
 * Turns a table of n points into n - 1 straight pieces, each with its end times, starting value
 * and slope, which the call operator then searches for the time asked.
 */
#include "timedomain/waveform.hpp"

#include <algorithm>
#include <string>

#include "common/fatal_error.hpp"
#include "common/math/arithmetic.hpp"

namespace mtl {

// One point or none leaves no intervals, so the waveform is 0 throughout.
Waveform::Waveform(const TableColumn& TTAB, const TableColumn& values, const char* routine)
    : intervals_(std::max(TTAB.size() - 1, 0)) {
  for (int j = 1; j <= intervals_.size(); ++j) {
    const std::string points = "points " + to_text(j) + " and " + to_text(j + 1);
    // Must precede the division below, whose divisor would be zero.
    if (TTAB(j) == TTAB(j + 1)) {
      throw FatalError{"The waveform's " + points + " have the same time, " + to_text(TTAB(j)) +
                           " s: write a step as two close times",
                       routine};
    }
    // Points (0, 0) and (2, 10) give the slope 5, so t = 1 evaluates to 5.
    const Real slope = checked((values(j + 1) - values(j)) / (TTAB(j + 1) - TTAB(j)),
                               "The waveform's slope between " + points);
    intervals_(j) = {TTAB(j), TTAB(j + 1), values(j), slope};
  }
}

}  // namespace mtl

/*
 * Implements the shared checks: Accuracy keeps the largest error recorded and judges it on
 * destruction, and expect_failures runs a deck for each listed fault and checks status, message,
 * pause and output.
 */
#include "tests/support/checks.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mtl::test {

Accuracy::~Accuracy() {
  std::printf("measured: %s: %.2g %%\n", what_.c_str(), 100 * largest_);
  EXPECT_GE(largest_, 0) << what_ << ": nothing was compared";
  EXPECT_LE(largest_, bound_) << what_;
}

void Accuracy::record(double error) {
  // std::max would drop a NaN and keep the old value, so it has to be caught here.
  EXPECT_TRUE(std::isfinite(error)) << what_;
  largest_ = std::max(largest_, error);
}

std::string unwrapped(std::string report) {
  // A wrapped message may break at any space, so the breaks become spaces before the search.
  std::ranges::replace(report, '\n', ' ');
  return report;
}

void expect_failures(const std::string& program, const std::vector<Failure>& failures) {
  const std::string earlier = "an earlier run's output\n";
  for (const Failure& failure : failures) {
    SCOPED_TRACE(failure.message);
    Files deck = edited_deck(program, failure.edits);
    deck[output_name(program)] = earlier;
    const Outcome outcome = run(program, deck);

    EXPECT_EQ(outcome.status, 4);
    EXPECT_THAT(unwrapped(outcome.standard_error), testing::HasSubstr(failure.message));
    EXPECT_EQ(outcome.standard_error.starts_with("\nSingular matrix.\n"), failure.pauses);
    EXPECT_EQ(outcome.standard_output, failure.pauses ? "\n\rPress Enter to Continue." : "");
    // Output that still equals the planted text counts as untouched; otherwise its lines are
    // counted.
    const auto lines = outcome.output == earlier ? untouched : std::ssize(lines_of(outcome.output));
    EXPECT_EQ(lines, failure.lines) << outcome.output;
  }
}

}  // namespace mtl::test

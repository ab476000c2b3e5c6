// Expectations that many tests share.
#pragma once

#include <gmock/gmock.h>

#include <complex>
#include <string>
#include <vector>

#include "common/fatal_error.hpp"
#include "tests/support/deck.hpp"

namespace mtl::test {

/// The relative error of a result against an answer obtained another way. The largest one is
/// checked and printed when the object goes; docs/accuracy.md quotes these figures.
class Accuracy {
 public:
  Accuracy(std::string what, double bound) : what_(std::move(what)), bound_(bound) {}
  Accuracy(const Accuracy&) = delete;
  Accuracy& operator=(const Accuracy&) = delete;
  ~Accuracy();

  void record(double error);
  void compare(std::complex<double> result, std::complex<double> answer) {
    record(std::abs(result - answer) / std::abs(answer));
  }

 private:
  std::string what_;
  double bound_;
  double largest_ = -1;
};

/// A report with its word wrap undone.
std::string unwrapped(std::string report);

/// In place of a count of lines: the output file of an earlier run is left as it was.
inline constexpr int untouched = -1;

/// How some edits to a program's reference deck end its run.
struct Failure {
  std::vector<Edit> edits;
  std::string message;  ///< a part of the report
  int lines;            ///< in the output file afterwards
  bool pauses = false;  ///< at a singular matrix
};

void expect_failures(const std::string& program, const std::vector<Failure>& failures);

/// Matches a callable that throws a FatalError whose message holds `text`.
inline auto FailsWith(const std::string& text) {
  return testing::ThrowsMessage<FatalError>(testing::HasSubstr(text));
}

}  // namespace mtl::test

// The one road for failure. Any layer throws a FatalError; run_program reports it.
#pragma once

#include <stdexcept>
#include <string>

namespace mtl {

/// Ends the run with a report on standard error and exit status 4.
class FatalError : public std::runtime_error {
 public:
  /// `routine` is the name of the failing routine, or null if the program itself fails.
  explicit FatalError(const std::string& message, const char* routine = nullptr)
      : std::runtime_error(message), routine_(routine) {}

  const char* routine() const { return routine_; }

  /// The same error, its message preceded by the circumstances.
  FatalError within(const std::string& circumstances) const {
    return FatalError{circumstances + ": " + what(), routine_};
  }

 private:
  const char* routine_;
};

/// A fatal error whose report is preceded by the singular-matrix pause.
class SingularMatrix : public FatalError {
 public:
  using FatalError::FatalError;
};

/// A number as a message shows it: "-20", "0.25", "3e+09".
std::string to_text(double value);
inline std::string to_text(int value) { return std::to_string(value); }

/// The message for a value that breaks a rule, as in "H is -20 but must be greater than 0".
template <class Number>
std::string complaint(const std::string& name, Number value, const std::string& rule) {
  return name + " is " + to_text(value) + " but must " + rule;
}

}  // namespace mtl

// The suite's rounding rule as a type: values are stored in single precision, expressions are
// evaluated in double precision, and the one rounding happens at the store.
#pragma once

namespace mtl {

/// A single-precision variable that takes part in expressions as a double.
class Real {
 public:
  constexpr Real(double value = 0) : value_(static_cast<float>(value)) {}
  constexpr operator double() const { return value_; }

 private:
  float value_;
};

constexpr double square(double x) { return x * x; }

/// term(1) + term(2) + ... + term(N), the running sum being rounded after every term.
template <class Term>
Real rounded_sum(int N, Term term) {
  Real sum;
  for (int k = 1; k <= N; ++k) {
    sum = sum + term(k);
  }
  return sum;
}

}  // namespace mtl

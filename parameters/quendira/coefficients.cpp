#include "parameters/quendira/coefficients.hpp"

#include <cmath>

#include "parameters/moment_method.hpp"

namespace mtl::quendira {
namespace {

/// mode(1) + mode(3) + mode(5) + ... Over a great distance even the first mode underflows, and the
/// sum is zero.
template <class Mode>
Real odd_mode_series(Mode mode) {
  Real sum;
  for (double m = 1;; m += 2) {
    const Real term = mode(m);
    sum = sum + term;
    if (sum == 0 || !series_goes_on(term, sum)) return sum;
  }
}

}  // namespace

Real PHIB(const Board& board, Real d) {
  using std::exp;
  using std::pow;
  const Real h = board.H;
  const Real D = board.DELTA();

  if (d == 0) {
    const Real q0 = exp(PI * D / (-2 * h));
    const Real sum = odd_mode_series([&](double m) { return pow(q0, m) / (m * m); });
    return (0.5 * PI * h * K - 4 * h * K * sum / PI) / D;
  }

  const Real q1 = exp(-PI * (d + 0.5 * D) / h);  // decay from the far edge of the sub-strip
  const Real q2 = exp(-PI * (d - 0.5 * D) / h);  // decay from its near edge
  const Real sum =
      odd_mode_series([&](double m) { return pow(q2, m) / (m * m) - pow(q1, m) / (m * m); });
  return 2 * sum * K * h / (PI * D);
}

}  // namespace mtl::quendira

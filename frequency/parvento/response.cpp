#include "frequency/parvento/response.hpp"

#include <cmath>
#include <tuple>
#include <utility>

#include "common/line/constants.hpp"

namespace mtl::parvento {
namespace {

std::complex<double> output_phasor(const Problem& problem, int i) {
  const double U = i * PI * problem.TRISE * problem.F0;  // half the rise time, as an angle
  const double W = i * PI * problem.DUTY;                // half the pulse width, as an angle
  const Real CN = 2 * problem.PEAK * problem.DUTY * std::sin(W) * std::sin(U) / (U * W);
  const Real PHN = -(U + W);
  const auto [HMAG, HANG] = problem.transfer(i);
  return CN * HMAG * std::polar(1.0, HANG / RADDEG + PHN);
}

}  // namespace

Response::Response(const Problem& problem)
    : F0_(problem.F0),
      mean_(problem.VDC * problem.PEAK * problem.DUTY),
      harmonics_(problem.transfer.size(), [&](int i) { return output_phasor(problem, i); }) {}

Real Response::VOUT(Real TIME) const {
  // Harmonic i has turned i times as far as the fundamental, so its cosine c and sine s follow
  // from those of the harmonic before by one rotation.
  const double angle = 2 * PI * F0_ * TIME;
  const double c1 = std::cos(angle);
  const double s1 = std::sin(angle);
  double c = 1;
  double s = 0;
  Real sum;
  for (int i = 1; i <= harmonics_.size(); ++i) {
    std::tie(c, s) = std::pair{c * c1 - s * s1, s * c1 + c * s1};
    sum = sum + (harmonics_(i).real() * c - harmonics_(i).imag() * s);
  }
  return mean_ + sum;
}

}  // namespace mtl::parvento

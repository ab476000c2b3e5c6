#include "parameters/tavro/coefficients.hpp"

#include <cmath>

#include "common/fatal_error.hpp"
#include "parameters/moment_method.hpp"

namespace mtl::tavro {
namespace {

using std::atan;
using std::log;

/// The series takes about 7 EPSR terms, so this is far beyond any material.
constexpr int max_images = 1'000'000;

/// Distances from the point of observation, in half-widths of a sub-strip.
struct Distances {
  Real t;  ///< down to the first image
  Real a;  ///< across to the far edge of the charged sub-strip
  Real b;  ///< across to its near edge
};

Distances distances(const Board& board, Real d) {
  const Real DELTA = board.DELTA();
  return {4 * board.H / DELTA, 2 * d / DELTA + 1, 2 * d / DELTA - 1};
}

/// The potential, in units of K, that a sub-strip and its opposite at the depth t give its centre.
double own_image(Real t) { return t * atan(1 / t) + 0.5 * log(1 + t * t); }

/// The sum over n of (-1)^n KAP^(n-1) image(n t).
template <class Image>
Real image_series(const Board& board, Real KAP, Real t, Image image) {
  Real sum;
  for (int n = 1; n <= max_images; ++n) {
    const Real tn = n * t;
    const Real coefficient = std::pow(KAP, n - 1.0) * (n % 2 == 1 ? -1 : 1);
    const Real term = coefficient * image(tn);
    sum = sum + term;
    if (!series_goes_on(term, sum)) return sum;
  }
  throw FatalError{"EPSR is " + to_text(board.EPSR) +
                       ", too large for the series of images to converge in a million terms",
                   "PHIB"};
}

}  // namespace

Real PHI(const Board& board, Real d) {
  const auto [t, a, b] = distances(board, d);
  if (d == 0) return K * own_image(t);
  return (t * (atan(a / t) - atan(b / t)) + 0.5 * a * log(t * t + a * a) -
          0.5 * b * log(t * t + b * b) - a * log(a) + b * log(b)) *
         K * 0.5;
}

Real PHIB(const Board& board, Real d) {
  const Real KAP = (board.EPSR - 1) / (board.EPSR + 1);  // each image over the one before
  const Real EH = (1 + board.EPSR) * 0.5;                // mean permittivity at the interface
  const auto [t, a, b] = distances(board, d);

  if (d == 0) {
    const Real sum = image_series(board, KAP, t, own_image);
    return -((1 + KAP) * (K * sum)) / EH;
  }

  const Real sum = image_series(board, KAP, t, [a = a, b = b](Real tn) {
    return 0.5 * tn * (atan(b / tn) - atan(a / tn)) +
           (0.25 * b * log(tn * tn + b * b) - 0.25 * a * log(tn * tn + a * a));
  });
  const double S0 = 0.5 * b * log(b) - 0.5 * a * log(a);  // the sub-strip's own charge
  return K * (S0 + (1 + KAP) * sum) / EH;
}

}  // namespace mtl::tavro

/*
 * Carries the past of each cell's current as ten decaying sums, so that the cost of a step does
 * not grow with the number of steps. In each step sum_history must run before the currents are
 * solved, and record after it with the increments that result.
 */
#include "timedomain/hembriko/skin_effect.hpp"

#include <cmath>

namespace mtl::hembriko {
namespace {

/// An increment that is k steps old weighs A exp(ALPHA k).
struct Exponential {
  Real A;
  Real ALPHA;
};

constexpr std::array<Exponential, SkinEffect::terms> kernel{{
    {0.07909818, -0.0011484427},
    {0.11543423, -0.013818329},
    {0.1343538, -0.054037597},
    {0.21870422, -0.14216495},
    {0.09822967, -0.30128437},
    {0.5136048, -0.5614219},
    {-0.20962898, -0.97117126},
    {1.1974447, -1.6338433},
    {0.011225491, -2.895133},
    {-0.74425256, -5.0410967},
}};

}  // namespace

// The increment being solved for has age 0, where each exponential is 1, which leaves the sum of
// the factors A.
Real SkinEffect::SUMA() {
  return rounded_sum(terms, [](int term) { return kernel[term - 1].A; });
}

SkinEffect::SkinEffect(int N, int NDZ) : N_(N), NDZ_(NDZ), SUMPSI_(N, NDZ) {
  for (int term = 0; term < terms; ++term) {
    decay_[term] = std::exp(kernel[term].ALPHA);
    PSI_[term] = {N, NDZ};
  }
}

void SkinEffect::sum_history() {
  for (int i = 1; i <= N_; ++i) {
    for (int k = 1; k <= NDZ_; ++k) {
      double sum = 0;
      for (const GridArray<>& PSI : PSI_) {
        sum += PSI(i, k);
      }
      SUMPSI_(i, k) = Real{sum};
    }
  }
}

void SkinEffect::record(int i, const AlongLine<double>& DCUR) {
  for (int term = 0; term < terms; ++term) {
    const double decay = decay_[term];
    // The new increment is decayed once already, as it will be one step old when sum_history next
    // reads it; k steps on, it weighs A exp(ALPHA k).
    const double weight = decay * kernel[term].A;
    GridArray<>& PSI = PSI_[term];
    for (int k = 1; k <= NDZ_; ++k) {
      PSI(i, k) = decay * PSI(i, k) + DCUR(k) * weight;
    }
  }
}

}  // namespace mtl::hembriko

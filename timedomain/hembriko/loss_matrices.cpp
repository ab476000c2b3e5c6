#include "timedomain/hembriko/loss_matrices.hpp"

#include <cmath>

#include "common/fatal_error.hpp"
#include "common/line/constants.hpp"
#include "common/math/arithmetic.hpp"

namespace mtl::hembriko {
namespace {

/// The real part of KS sqrt(s) is KS sqrt(pi f), which must equal RDC at the break frequency.
double skin_coefficient(const ConductorLoss& loss) {
  if (loss.FB < 0) throw FatalError{complaint("A break frequency", loss.FB, "not be negative")};
  return loss.RDC / std::sqrt(PI * loss.break_frequency());
}

}  // namespace

LossMatrices loss_matrices(const Losses& losses) {
  const int N = losses.signal.size();
  ConductorMatrix R{N, [&](int, int) { return losses.reference.RDC; }};
  ConductorMatrix KS{N, [&](int, int) { return skin_coefficient(losses.reference); }};
  for (int i = 1; i <= N; ++i) {
    R(i, i) = R(i, i) + losses.signal(i).RDC;
    KS(i, i) = KS(i, i) + skin_coefficient(losses.signal(i));
  }
  check_arithmetic();
  return {R, KS};
}

}  // namespace mtl::hembriko

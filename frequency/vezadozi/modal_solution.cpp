#include "frequency/vezadozi/modal_solution.hpp"

#include <cmath>
#include <limits>

#include "common/fatal_error.hpp"
#include "frequency/vezadozi/field_sources.hpp"
#include "frequency/vezadozi/lapack.hpp"
#include "frequency/vezadozi/line_modes.hpp"

namespace mtl::vezadozi {
namespace {

using AllModeTerms = Vector<max_N, ModeTerms>;

/// Under a field, VFE is the small difference of terms that grow as EP, and beyond 25 nepers even
/// double precision loses its digits. Without one, EP only has to be a single-precision value.
void check_attenuation(const Problem& problem, const ComplexVector& GAMMA) {
  const double limit = problem.E0 != 0 ? 25 : std::log(double{std::numeric_limits<float>::max()});
  for (int k = 1; k <= GAMMA.size(); ++k) {
    const double nepers = std::abs(GAMMA(k).real() * problem.TOTLEN);
    if (nepers > limit) {
      throw FatalError{"The line is too lossy (" + to_text(nepers) + " nepers, the limit being " +
                       to_text(limit) + ")"};
    }
  }
}

/// What the field would produce at the far end with no voltage and no current at the near end.
struct Forced {
  ComplexVector VF;  ///< V
  ComplexVector IF;  ///< A
};

Forced forced_response(const FieldRecord& field, const Positions& positions, const LineModes& modes,
                       const AllModeTerms& terms) {
  const int N = positions.size();
  const Vector<max_N, ConductorTerms> conductors{
      N, [&](int i) { return conductor_terms(field, positions(i)); }};

  const ComplexMatrix QINV = LEQT1C(modes.QMODE, ComplexMatrix::IDENTITY(N));
  const auto modal_sums = [&](auto source_term) {
    const auto of_mode = [&](int k) {
      return complex_sum(N,
                         [&](int i) { return QINV(k, i) * source_term(terms(k), conductors(i)); });
    };
    return ComplexVector{N, of_mode};
  };
  const ComplexVector SLP = modal_sums(ELP);
  const ComplexVector STP = modal_sums(ETP);
  const ComplexVector SLM = modal_sums(ELM);
  const ComplexVector STM = modal_sums(ETM);

  const auto over_GAMMA = [&](const ComplexVector& sums) {
    return ComplexVector{N, [&](int k) { return sums(k) / modes.GAMMA(k); }};
  };
  const ComplexVector V_longitudinal = VECMULT(modes.QMODE, SLP);
  const ComplexVector V_transverse = VECMULT(modes.QMODE, STP);
  const ComplexVector I_longitudinal = VECMULT(modes.TMODE, over_GAMMA(SLM));
  const ComplexVector I_transverse = VECMULT(modes.TMODE, over_GAMMA(STM));
  const auto VF = [&](int i) {
    return V_longitudinal(i) + V_transverse(i) - ETL(field, conductors(i));
  };
  const auto IF = [&](int i) { return -I_longitudinal(i) - I_transverse(i); };
  return {.VF = {N, VF}, .IF = {N, IF}};
}

/// An open end, or EP on a lossy line, makes some equations many orders larger than the others,
/// which would mislead the pivoting. A power of two brings each to about 1 without rounding it.
void balance_rows(ComplexMatrix& ASYS, ComplexVector& BSYS) {
  for (int i = 1; i <= ASYS.order(); ++i) {
    const double largest = largest_in_row(ASYS, i);
    if (largest == 0) continue;
    const double scale = std::exp2(-std::logb(largest));
    for (int k = 1; k <= ASYS.order(); ++k) {
      ASYS(i, k) *= scale;
    }
    BSYS(i) *= scale;
  }
}

/// IP followed by IM, from V(0) = VS - ZS I(0) and V(TOTLEN) = VL + ZL I(TOTLEN).
ComplexVector wave_amplitudes(const Problem& problem, const LineModes& modes,
                              const AllModeTerms& terms, const Forced& forced) {
  const int N = problem.N;
  const ComplexMatrix& ZCT = modes.ZCT;
  const ComplexMatrix ZST = MATMULT(problem.near.Z, modes.TMODE);
  const ComplexMatrix ZLT = MATMULT(problem.far.Z, modes.TMODE);
  const ComplexVector ZL_IF = VECMULT(problem.far.Z, forced.IF);

  ComplexMatrix ASYS{2 * N};
  ComplexVector BSYS{2 * N};
  for (int i = 1; i <= N; ++i) {
    for (int k = 1; k <= N; ++k) {
      ASYS(i, k) = ZCT(i, k) + ZST(i, k);
      ASYS(i, N + k) = ZCT(i, k) - ZST(i, k);
      ASYS(N + i, k) = (ZCT(i, k) - ZLT(i, k)) * terms(k).EM;
      ASYS(N + i, N + k) = (ZCT(i, k) + ZLT(i, k)) * terms(k).EP;
    }
    BSYS(i) = problem.near.V(i);
    BSYS(N + i) = problem.far.V(i) + ZL_IF(i) - forced.VF(i);
  }
  balance_rows(ASYS, BSYS);
  return LEQT1C(ASYS, BSYS);
}

/// VFE from the modal waves that reach and leave the far end. Across a load far below the line's
/// impedance their voltage and VF can cancel to the last digit. The current does not, and then
/// gives the voltage by the load's own equation.
Complex far_end_voltage(const Problem& problem, const LineModes& modes, const Forced& forced,
                        const ComplexVector& forward, const ComplexVector& backward) {
  const int N = problem.N;
  const int IOUT = problem.IOUT;
  const auto& [VL, ZL] = problem.far;

  const ComplexVector sums{N, [&](int k) { return forward(k) + backward(k); }};
  const Complex VFE = VECMULT(modes.ZCT, sums)(IOUT) + forced.VF(IOUT);
  const bool has_cancelled = std::abs(VFE) < 1E-9 * std::abs(forced.VF(IOUT));
  if (!has_cancelled) return VFE;
  const bool is_low_load =
      largest_in_row(MATMULT(ZL, modes.TMODE), IOUT) < largest_in_row(modes.ZCT, IOUT);
  if (!is_low_load) return VFE;

  const ComplexVector differences{N, [&](int k) { return forward(k) - backward(k); }};
  const ComplexVector of_waves = VECMULT(modes.TMODE, differences);
  const ComplexVector currents{N, [&](int i) { return of_waves(i) + forced.IF(i); }};
  return VL(IOUT) + VECMULT(ZL, currents)(IOUT);
}

}  // namespace

EndPhasors solve(const Problem& problem, Real F) {
  const int N = problem.N;
  const LineModes modes = line_modes(problem.matrices, problem.losses, F);
  check_attenuation(problem, modes.GAMMA);

  const FieldRecord field =
      field_record(problem.illumination, problem.E0, problem.TOTLEN, angular_frequency(F));
  const AllModeTerms terms{N, [&](int k) { return mode_terms(field, modes.GAMMA(k)); }};
  const Forced forced = forced_response(field, problem.illumination.positions, modes, terms);

  const ComplexVector amplitudes = wave_amplitudes(problem, modes, terms, forced);
  const auto IP = [&](int k) { return amplitudes(k); };
  const auto IM = [&](int k) { return amplitudes(N + k); };
  const ComplexVector near_sums{N, [&](int k) { return IP(k) + IM(k); }};
  const ComplexVector forward{N, [&](int k) { return terms(k).EM * IP(k); }};
  const ComplexVector backward{N, [&](int k) { return terms(k).EP * IM(k); }};
  return {.VNE = VECMULT(modes.ZCT, near_sums)(problem.IOUT),
          .VFE = far_end_voltage(problem, modes, forced, forward, backward)};
}

}  // namespace mtl::vezadozi

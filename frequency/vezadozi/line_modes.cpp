#include "frequency/vezadozi/line_modes.hpp"

#include <cmath>

#include "common/fatal_error.hpp"
#include "common/line/constants.hpp"
#include "frequency/vezadozi/lapack.hpp"

namespace mtl::vezadozi {
namespace {

/// In ohm/m: a resistance and an inductance up to the break frequency, the skin effect above it.
Complex internal_impedance(const ConductorLoss& loss, Real F) {
  const double RDC = loss.RDC;
  const Real FB = loss.break_frequency();
  if (F <= FB) return RDC * Complex{1, F / FB};
  if (F / FB < 0) throw FatalError{complaint("A break frequency", FB, "not be negative")};
  return std::sqrt(F / FB) * RDC * Complex{1, 1};
}

/// The principal root, with a zero imaginary part of either sign counted as positive.
Complex propagation_constant(Complex LAMBDA) {
  if (LAMBDA == 0.0) throw FatalError{"A mode does not propagate: L or C in PUL.DAT is singular"};
  return std::sqrt(LAMBDA.imag() == 0 ? Complex{LAMBDA.real(), 0} : LAMBDA);
}

ComplexMatrix divide_columns(const ComplexMatrix& A, const ComplexVector& divisors) {
  return {A.order(), [&](int i, int k) { return A(i, k) / divisors(k); }};
}

}  // namespace

double angular_frequency(Real F) { return 2 * PI * F; }

LineModes line_modes(const PerUnitLength& matrices, const Losses& losses, Real F) {
  const int N = matrices.L.order();
  const double OMEGA = angular_frequency(F);
  const Complex ZR = internal_impedance(losses.reference, F);
  const auto series_impedance = [&](int i, int k) {
    const Complex own = i == k ? internal_impedance(losses.signal(i), F) : 0;
    return Complex{0, OMEGA * matrices.L(i, k)} + own + ZR;
  };
  const ComplexMatrix ZPUL{N, series_impedance};
  const ComplexMatrix YPUL{N, [&](int i, int k) { return Complex{0, OMEGA * matrices.C(i, k)}; }};

  // The currents obey d2I/dz2 = YPUL ZPUL I, and their voltages dV/dz = -ZPUL I.
  const ComplexMatrix PYZ = MATMULT(YPUL, ZPUL);
  const ComplexEigensystem eigen = EIGCC(PYZ);
  const ComplexMatrix& TMODE = eigen.vectors;
  const ComplexVector GAMMA{N, [&](int k) { return propagation_constant(eigen.values(k)); }};
  const ComplexMatrix ZCT = divide_columns(MATMULT(ZPUL, TMODE), GAMMA);
  return {.GAMMA = GAMMA, .TMODE = TMODE, .ZCT = ZCT, .QMODE = divide_columns(ZCT, GAMMA)};
}

}  // namespace mtl::vezadozi

#include "common/math/diag.hpp"

#include <cmath>
#include <string>

#include "common/fatal_error.hpp"
#include "common/math/arithmetic.hpp"
#include "common/math/jacobi.hpp"

namespace mtl {
namespace {

using std::sqrt;

Eigensystem positive_eigensystem(const ConductorMatrix& A, const std::string& name) {
  const Eigensystem eigen = JACOBI(A);
  for (int j = 1; j <= A.order(); ++j) {
    if (eigen.values(j) <= 0) {
      throw FatalError{name + " is not positive definite, so it describes no real line", "DIAG"};
    }
  }
  return eigen;
}

/// The matrix whose entry (i, j) is the sum over k of term(i, k, j).
template <class Term>
ConductorMatrix sum_over_k(int N, Term term) {
  return {N, [&](int i, int j) { return rounded_sum(N, [&](int k) { return term(i, k, j); }); }};
}

}  // namespace

Modes DIAG(const ConductorMatrix& C, const ConductorMatrix& L) {
  const int N = C.order();
  if (N == 0) throw FatalError{"NCOND is 1, but a line needs at least 2 conductors", "DIAG"};

  // C = U theta^2 U', so the change of variables U theta turns C into the identity.
  const Eigensystem of_C = positive_eigensystem(C, "The capacitance matrix C");
  const ConductorMatrix& U = of_C.V;
  const ConductorVector theta{N, [&](int k) { return sqrt(of_C.values(k)); }};

  // L becomes theta U' L U theta. A rotation S makes that diagonal and leaves the identity alone.
  const auto W = sum_over_k(N, [&](int i, int k, int j) { return L(i, k) * U(k, j) * theta(j); });
  const Eigensystem of_L = positive_eigensystem(
      sum_over_k(N, [&](int i, int k, int j) { return theta(i) * U(k, i) * W(k, j); }),
      "The inductance matrix L");
  const ConductorMatrix& S = of_L.V;
  const ConductorVector& lambda = of_L.values;

  // The columns of T = U theta S are the modes' current patterns; d scales them to unit length.
  const auto T = sum_over_k(N, [&](int i, int k, int j) { return U(i, k) * theta(k) * S(k, j); });
  const auto norm = [&](int j) {
    return sqrt(rounded_sum(N, [&](int i) { return square(T(i, j)); }));
  };
  const ConductorVector d{N, [&](int j) { return 1 / norm(j); }};

  const auto TV_term = [&](int i, int k, int j) { return U(i, k) * S(k, j) / (theta(k) * d(j)); };
  const Modes modes{.TV = sum_over_k(N, TV_term),
                    .TI = {N, [&](int i, int j) { return T(i, j) * d(j); }},
                    .ZC = {N, [&](int j) { return sqrt(lambda(j)) * square(d(j)); }},
                    .velocity = {N, [&](int j) { return 1 / sqrt(lambda(j)); }}};
  check_arithmetic("DIAG");
  return modes;
}

}  // namespace mtl

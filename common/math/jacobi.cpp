#include "common/math/jacobi.hpp"

#include <cmath>

#include "common/math/arithmetic.hpp"

namespace mtl {
namespace {

using std::abs;
using std::sqrt;

struct Rotation {
  Real c;  ///< cosine
  Real s;  ///< sine

  void apply(Real& p, Real& q) const {
    const Real t = c * p - s * q;
    q = c * q + s * p;
    p = t;
  }
};

/// The rotation, by 45 degrees at most, that clears the off-diagonal entry of a 2 by 2 block.
Rotation clearing_rotation(Real APP, Real AQQ, Real APQ) {
  if (APP == AQQ) return {1 / sqrt(2.0), -1 / sqrt(2.0)};
  const Real B = (APP - AQQ) * 0.5;
  const Real R = sqrt(B * B + APQ * APQ);
  const Real c = sqrt(0.5 * abs(B) / R + 0.5);
  return {c, -(0.5 * B * APQ) / (R * abs(B) * c)};
}

/// Clears A(P, Q), and gathers the rotation in V.
void rotate(ConductorMatrix& A, ConductorMatrix& V, int P, int Q) {
  const Real APP = A(P, P);
  const Real AQQ = A(Q, Q);
  const Real APQ = A(P, Q);
  const Rotation rotation = clearing_rotation(APP, AQQ, APQ);
  for (int k = 1; k <= A.order(); ++k) {
    rotation.apply(A(P, k), A(Q, k));
    rotation.apply(A(k, P), A(k, Q));
    rotation.apply(V(k, P), V(k, Q));
  }
  const auto [c, s] = rotation;
  A(P, Q) = A(Q, P) = 0;
  A(P, P) = c * c * APP + s * s * AQQ - 2 * c * s * APQ;
  A(Q, Q) = s * s * APP + c * c * AQQ + 2 * c * s * APQ;
}

}  // namespace

Eigensystem JACOBI(ConductorMatrix A) {
  const int N = A.order();
  ConductorMatrix V = ConductorMatrix::IDENTITY(N);

  Real off_diagonal;
  for_upper_triangle(N, [&](int i, int j) {
    if (i != j) off_diagonal = off_diagonal + square(A(i, j));
  });

  // A sweep rotates only entries above the threshold T, which falls by a factor N each time.
  Real T = sqrt(2 * off_diagonal) / N;
  const Real TEND = T * Real{1.0E-6};
  do {
    for_upper_triangle(N, [&](int i, int j) {
      if (i != j && abs(A(i, j)) > T) rotate(A, V, i, j);
    });
    T = T / N;
  } while (T > TEND);

  check_arithmetic("JACOBI, called from DIAG");
  return {{N, [&](int j) { return A(j, j); }}, V};
}

}  // namespace mtl

// Complex vectors and matrices. They are in double precision because large terms cancel in the
// solution: at low frequencies under a field, and on very lossy lines.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>

#include "common/math/matrix.hpp"
#include "common/math/vector.hpp"

namespace mtl::vezadozi {

inline constexpr int max_N = 2;  ///< capacity, in signal conductors

/// The terminal system has a forward and a backward wave for each mode.
inline constexpr int max_order = 2 * max_N;

using Complex = std::complex<double>;
using ComplexVector = Vector<max_order, Complex>;
using ComplexMatrix = Matrix<max_order, Complex>;

/// term(1) + term(2) + ... + term(N)
template <class Term>
Complex complex_sum(int N, Term term) {
  Complex sum;
  for (int k = 1; k <= N; ++k) {
    sum += term(k);
  }
  return sum;
}

inline ComplexMatrix MATMULT(const ComplexMatrix& A, const ComplexMatrix& B) {
  return {A.order(), [&](int i, int j) {
            return complex_sum(A.order(), [&](int k) { return A(i, k) * B(k, j); });
          }};
}

inline ComplexVector VECMULT(const ComplexMatrix& A, const ComplexVector& U) {
  return {A.order(),
          [&](int i) { return complex_sum(A.order(), [&](int j) { return A(i, j) * U(j); }); }};
}

/// The largest real or imaginary part in row i, without its sign.
inline double largest_in_row(const ComplexMatrix& A, int i) {
  double largest = 0;
  for (int k = 1; k <= A.order(); ++k) {
    largest = std::max({largest, std::abs(A(i, k).real()), std::abs(A(i, k).imag())});
  }
  return largest;
}

}  // namespace mtl::vezadozi

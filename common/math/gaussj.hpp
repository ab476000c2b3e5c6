// The suite's one real matrix inverter: Gauss-Jordan elimination with full pivoting.
#pragma once

#include <cmath>
#include <string>
#include <utility>

#include "common/fatal_error.hpp"
#include "common/math/arithmetic.hpp"
#include "common/math/matrix.hpp"
#include "common/math/vector.hpp"

namespace mtl {
namespace gauss_jordan {

struct Pivot {
  int IROW = 1;  ///< row in which the pivot was found
  int ICOL = 1;  ///< its column, and the row to which it is moved
};

/// The entry of largest magnitude in the rows and columns that IPIV does not mark as used;
/// among equals, the last.
template <int Capacity>
Pivot find_pivot(const Matrix<Capacity>& A, const Vector<Capacity, bool>& IPIV) {
  Vector<Capacity, int> unused{A.order()};
  int count = 0;
  for (int k = 1; k <= A.order(); ++k) {
    if (!IPIV(k)) unused(++count) = k;
  }

  Pivot pivot;
  Real BIG = 0;  // largest magnitude so far
  for (int row = 1; row <= count; ++row) {
    for (int column = 1; column <= count; ++column) {
      const int j = unused(row);
      const int k = unused(column);
      if (std::abs(A(j, k)) >= BIG) {
        BIG = std::abs(A(j, k));
        pivot = {j, k};
      }
    }
  }
  return pivot;
}

/// Reduces column ICOL to the unit vector and builds a column of the inverse in its place.
template <int Capacity>
void eliminate(Matrix<Capacity>& A, int ICOL) {
  const int N = A.order();
  const Real PIVINV = 1 / A(ICOL, ICOL);
  A(ICOL, ICOL) = 1;
  for (int l = 1; l <= N; ++l) {
    A(ICOL, l) = A(ICOL, l) * PIVINV;
  }

  const Vector<Capacity, double> pivot_row{N, [&](int l) { return A(ICOL, l); }};
  for (int row = 1; row <= N; ++row) {
    if (row == ICOL) continue;
    const Real DUM = std::exchange(A(row, ICOL), 0);
    for (int l = 1; l <= N; ++l) {
      A(row, l) = A(row, l) - pivot_row(l) * DUM;
    }
  }
}

}  // namespace gauss_jordan

/// The inverse of A. A pivot of exactly zero throws SingularMatrix, which calls the matrix `name`.
template <int Capacity>
[[nodiscard]] Matrix<Capacity> GAUSSJ(Matrix<Capacity> A, const std::string& name) {
  check_arithmetic();
  const int N = A.order();
  Vector<Capacity, bool> IPIV{N};  // whether a column has held a pivot
  Vector<Capacity, int> INDXR{N};  // pivot row of each pass
  Vector<Capacity, int> INDXC{N};  // pivot column of each pass

  for (int pass = 1; pass <= N; ++pass) {
    const auto [IROW, ICOL] = gauss_jordan::find_pivot(A, IPIV);
    IPIV(ICOL) = true;
    INDXR(pass) = IROW;
    INDXC(pass) = ICOL;
    for (int l = 1; l <= N; ++l) {
      std::swap(A(IROW, l), A(ICOL, l));
    }
    if (A(ICOL, ICOL) == 0) throw SingularMatrix{name + " is singular", "GAUSSJ"};
    gauss_jordan::eliminate(A, ICOL);
    check_arithmetic("GAUSSJ");
  }

  // Interchanging rows of a matrix interchanges columns of its inverse.
  for (int pass = N; pass >= 1; --pass) {
    for (int row = 1; row <= N; ++row) {
      std::swap(A(row, INDXR(pass)), A(row, INDXC(pass)));
    }
  }
  return A;
}

}  // namespace mtl

// A square matrix of fixed capacity, numbered from 1 and stored row by row.
#pragma once

#include <array>
#include <cassert>

#include "common/math/real.hpp"

namespace mtl {

template <int Capacity, class Entry = Real>
class Matrix {
 public:
  Matrix() = default;

  /// The zero matrix of the given order.
  explicit Matrix(int order) : order_(order) { assert(0 <= order && order <= Capacity); }

  /// The matrix whose entry (i, j) is entry(i, j).
  template <class Formula>
  Matrix(int order, Formula entry) : Matrix(order) {
    for (int i = 1; i <= order; ++i) {
      for (int j = 1; j <= order; ++j) {
        (*this)(i, j) = entry(i, j);
      }
    }
  }

  static Matrix IDENTITY(int order) {
    return {order, [](int i, int j) { return i == j ? 1.0 : 0.0; }};
  }

  int order() const { return order_; }

  Entry& operator()(int i, int j) { return entries_[offset(i, j)]; }
  const Entry& operator()(int i, int j) const { return entries_[offset(i, j)]; }

 private:
  int offset(int i, int j) const {
    assert(1 <= i && i <= order_ && 1 <= j && j <= order_);
    return (i - 1) * Capacity + (j - 1);
  }

  int order_ = 0;
  std::array<Entry, Capacity * Capacity> entries_{};
};

/// The matrix product, each sum rounded after every term.
template <int Capacity>
Matrix<Capacity> operator*(const Matrix<Capacity>& A, const Matrix<Capacity>& B) {
  return {A.order(), [&](int i, int j) {
            return rounded_sum(A.order(), [&](int k) { return A(i, k) * B(k, j); });
          }};
}

/// Calls visit(i, j) for the upper triangle of an N by N matrix, row by row: the order in which
/// every file of the suite lists a symmetric matrix.
template <class Visit>
void for_upper_triangle(int N, Visit visit) {
  for (int i = 1; i <= N; ++i) {
    for (int j = i; j <= N; ++j) {
      visit(i, j);
    }
  }
}

}  // namespace mtl

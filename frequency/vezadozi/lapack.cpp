#include "frequency/vezadozi/lapack.hpp"

#include <array>
#include <cmath>
#include <cstddef>

#include "common/fatal_error.hpp"
#include "common/math/arithmetic.hpp"

// The trailing arguments of zgeev_ are the lengths of its two strings.
extern "C" {
void zgeev_(const char* jobvl, const char* jobvr, const int* n, std::complex<double>* a,
            const int* lda, std::complex<double>* w, std::complex<double>* vl, const int* ldvl,
            std::complex<double>* vr, const int* ldvr, std::complex<double>* work, const int* lwork,
            double* rwork, int* info, std::size_t, std::size_t);
void zgesv_(const int* n, const int* nrhs, std::complex<double>* a, const int* lda, int* ipiv,
            std::complex<double>* b, const int* ldb, int* info);
}

namespace mtl::vezadozi {
namespace {

constexpr int leading_dimension = max_order;

/// An array as LAPACK wants it, column by column. Only finite values pass in or out.
class Columns {
 public:
  explicit Columns(const char* routine) : routine_(routine) {}

  Columns(const char* routine, const ComplexMatrix& A) : Columns(routine) {
    for (int j = 1; j <= A.order(); ++j) {
      for (int i = 1; i <= A.order(); ++i) {
        entries_[offset(i, j)] = finite(A(i, j));
      }
    }
  }

  Columns(const char* routine, const ComplexVector& V) : Columns(routine) {
    for (int i = 1; i <= V.size(); ++i) {
      entries_[offset(i, 1)] = finite(V(i));
    }
  }

  Complex* data() { return entries_.data(); }

  ComplexMatrix matrix(int n) const {
    return {n, [&](int i, int j) { return finite(entries_[offset(i, j)]); }};
  }

  ComplexVector vector(int n) const {
    return {n, [&](int i) { return finite(entries_[offset(i, 1)]); }};
  }

 private:
  static int offset(int i, int j) { return (i - 1) + (j - 1) * leading_dimension; }

  Complex finite(Complex z) const {
    if (std::isfinite(z.real()) && std::isfinite(z.imag())) return z;
    throw FatalError{"A matrix entry overflows", routine_};
  }

  const char* routine_;
  std::array<Complex, leading_dimension * max_order> entries_{};
};

/// LAPACK provokes overflows and the like on purpose and deals with them; they are not our errors.
template <class Call>
void call_lapack(Call call) {
  check_arithmetic();
  call();
  clear_arithmetic_errors();
}

/// LAPACK reports only a pivot of exactly zero, which a singular matrix gives by luck. Otherwise it
/// leaves one that is mere rounding error of the terms subtracted from it.
bool has_lost_pivot(const ComplexMatrix& LU) {
  constexpr double rounding = 1E-13;  // of double precision, with room for its growth
  for (int k = 2; k <= LU.order(); ++k) {
    double subtracted = 0;
    for (int j = 1; j < k; ++j) {
      subtracted += std::abs(LU(k, j) * LU(j, k));
    }
    if (std::abs(LU(k, k)) <= rounding * subtracted) return true;
  }
  return false;
}

Columns solve(const ComplexMatrix& A, Columns right_hand_sides, int count) {
  const int n = A.order();
  Columns factors{"LEQT1C", A};
  std::array<int, max_order> pivots{};
  int IER = 0;
  call_lapack([&] {
    zgesv_(&n, &count, factors.data(), &leading_dimension, pivots.data(), right_hand_sides.data(),
           &leading_dimension, &IER);
  });
  if (IER != 0 || has_lost_pivot(factors.matrix(n))) {
    throw FatalError{"The equations of the terminated line are singular", "LEQT1C"};
  }
  return right_hand_sides;
}

}  // namespace

ComplexEigensystem EIGCC(const ComplexMatrix& A) {
  constexpr int work_size = 2 * max_order;
  const int n = A.order();
  Columns matrix{"EIGCC", A};
  Columns values{"EIGCC"};
  Columns vectors{"EIGCC"};
  Complex no_left_vectors;
  std::array<Complex, work_size> work{};
  std::array<double, work_size> real_work{};
  int IER = 0;
  call_lapack([&] {
    zgeev_("N", "V", &n, matrix.data(), &leading_dimension, values.data(), &no_left_vectors,
           &leading_dimension, vectors.data(), &leading_dimension, work.data(), &work_size,
           real_work.data(), &IER, 1, 1);
  });
  if (IER != 0) throw FatalError{"The search for the line's modes does not converge", "EIGCC"};
  return {values.vector(n), vectors.matrix(n)};
}

ComplexVector LEQT1C(const ComplexMatrix& A, const ComplexVector& B) {
  return solve(A, {"LEQT1C", B}, 1).vector(A.order());
}

ComplexMatrix LEQT1C(const ComplexMatrix& A, const ComplexMatrix& B) {
  return solve(A, {"LEQT1C", B}, B.order()).matrix(A.order());
}

}  // namespace mtl::vezadozi

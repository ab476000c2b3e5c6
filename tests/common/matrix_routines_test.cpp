#include <cmath>

#include "common/line/pul_file.hpp"
#include "common/math/diag.hpp"
#include "common/math/gaussj.hpp"
#include "common/math/jacobi.hpp"
#include "tests/support/checks.hpp"

namespace mtl::test {
namespace {

ConductorMatrix matrix(const std::vector<std::vector<double>>& rows) {
  return {static_cast<int>(rows.size()), [&](int i, int j) { return rows[i - 1][j - 1]; }};
}

ConductorMatrix transposed(const ConductorMatrix& A) {
  return {A.order(), [&](int i, int j) { return A(j, i); }};
}

/// The largest difference between A and B over B(1, 1).
double distance(const ConductorMatrix& A, const ConductorMatrix& B) {
  double largest = 0;
  for (int i = 1; i <= A.order(); ++i) {
    for (int j = 1; j <= A.order(); ++j) {
      largest = std::max(largest, std::abs((A(i, j) - B(i, j)) / B(1, 1)));
    }
  }
  return largest;
}

class MatrixRoutines : public testing::Test {
  void SetUp() override { clear_arithmetic_errors(); }
};

TEST_F(MatrixRoutines, GaussjInvertsAMatrixThatNeedsPivoting) {
  const auto A = matrix({{0, 2, -7, 1}, {3, 0, 1, 9}, {-8, 1, 0, 2}, {1, 6, 4, 0}});
  EXPECT_LT(distance(A * GAUSSJ(A, "A"), ConductorMatrix::IDENTITY(4)), 1e-6);
}

TEST_F(MatrixRoutines, GaussjRefusesASingularMatrixAndAnOverflow) {
  EXPECT_THROW((void)GAUSSJ(matrix({{1, 1}, {1, 1}}), "A"), SingularMatrix);
  EXPECT_THAT([] { (void)GAUSSJ(matrix({{1e-40}}), "A"); }, FailsWith("overflows"));
}

// The order and signs of the eigenvectors show in the netlists.
TEST_F(MatrixRoutines, JacobiTurnsByAtMost45DegreesAndDoesNotSort) {
  const double phi = std::atan(2.0) / 2;
  const auto [unequal, V] = JACOBI(matrix({{1, 1}, {1, 2}}));
  EXPECT_NEAR(unequal(1), (3 - std::sqrt(5.0)) / 2, 1e-6);
  EXPECT_NEAR(unequal(2), (3 + std::sqrt(5.0)) / 2, 1e-6);
  EXPECT_LT(distance(V, matrix({{cos(phi), sin(phi)}, {-sin(phi), cos(phi)}})), 1e-6);

  const double half = std::sqrt(0.5);
  const auto [equal, W] = JACOBI(matrix({{1, 2}, {2, 1}}));
  EXPECT_NEAR(equal(1), 3, 1e-6);
  EXPECT_NEAR(equal(2), -1, 1e-6);
  EXPECT_LT(distance(W, matrix({{half, -half}, {half, half}})), 1e-6);

  // The entry's square vanishes, but it is rotated all the same.
  EXPECT_NE(JACOBI(matrix({{1, 1e-25}, {1e-25, 2}})).V(1, 2), 0);
}

TEST_F(MatrixRoutines, DiagFindsTheModesOfAnUnsymmetricPair) {
  const Modes modes = DIAG(matrix({{8e-11, -2e-11}, {-2e-11, 7e-11}}),
                           matrix({{3.11e-7, 1.08e-7}, {1.08e-7, 3.11e-7}}));
  EXPECT_NEAR(modes.ZC(1), 49.5, 0.05);
  EXPECT_NEAR(modes.ZC(2), 77.7, 0.05);
  EXPECT_NEAR(modes.velocity(1), 2.31e8, 0.005e8);
  EXPECT_NEAR(modes.velocity(2), 2.06e8, 0.005e8);
  EXPECT_GT(modes.TI(1, 1), 0);
  EXPECT_GT(modes.TI(1, 2), 0);
  EXPECT_LT(modes.TI(2, 1), 0);
}

TEST_F(MatrixRoutines, TheModesOfFiveLandsGiveLAndCBack) {
  const Folder folder{{{"PUL.DAT", pul_of("tavro", "5|20|8|8|10|4.4")}}};
  InputFile pul{7, folder.path("PUL.DAT")};
  const auto [L, C] = read_pul(pul, 5);
  const Modes modes = DIAG(C, L);

  const auto diagonal = [](auto entry) {
    return ConductorMatrix{5, [&](int i, int j) { return i == j ? entry(i) : 0; }};
  };
  const auto modal_L = diagonal([&](int i) { return modes.ZC(i) / modes.velocity(i); });
  const auto modal_C = diagonal([&](int i) { return 1 / (modes.ZC(i) * modes.velocity(i)); });

  Accuracy accuracy{"DIAG, five lands: TV' TI, L and C", 1e-5};
  accuracy.record(distance(transposed(modes.TV) * modes.TI, ConductorMatrix::IDENTITY(5)));
  accuracy.record(distance(modes.TV * modal_L * transposed(modes.TV), L));
  accuracy.record(distance(modes.TI * modal_C * transposed(modes.TI), C));
}

}  // namespace
}  // namespace mtl::test

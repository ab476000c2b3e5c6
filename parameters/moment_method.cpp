#include "parameters/moment_method.hpp"

#include "common/math/arithmetic.hpp"
#include "common/math/gaussj.hpp"

namespace mtl {
namespace {

/// The row and column that belong to sub-strip k of land a.
int index_of(const Board& board, int a, int k) { return (a - 1) * board.NDIV + k; }

/// The row of lands looks the same from every sub-strip, so one value serves all pairs of them
/// that are the same number of lands, and of places within a land, apart.
void set_pairs(BoardMatrix& P, const Board& board, int lands_apart, int places_apart, Real value) {
  for (int a = 1; a + lands_apart <= board.NL; ++a) {
    for (int k = 1; k <= board.NDIV; ++k) {
      const int m = k + places_apart;
      if (m < 1 || m > board.NDIV) continue;
      const int i = index_of(board, a, k);
      const int j = index_of(board, a + lands_apart, m);
      P(i, j) = P(j, i) = value;
    }
  }
}

/// P, which turns the sub-strips' charges into their potentials; m/F.
BoardMatrix potential_coefficients(const Board& board, PotentialCoefficient coefficient) {
  const int NT = board.NL * board.NDIV;
  const Real DELTA = board.DELTA();
  BoardMatrix P{NT};

  Real d = 0;
  for (int places = 0; places < board.NDIV; ++places) {
    set_pairs(P, board, 0, places, coefficient(board, d));
    d = d + DELTA;
  }
  for (int lands = 1; lands < board.NL; ++lands) {
    const Real XB = lands * (board.W + board.S);
    for (int places = 1 - board.NDIV; places < board.NDIV; ++places) {
      set_pairs(P, board, lands, places, coefficient(board, XB + places * DELTA));
    }
  }
  return P;
}

}  // namespace

BoardMatrix capacitance(const Board& board, PotentialCoefficient coefficient, const char* name) {
  const BoardMatrix P = potential_coefficients(board, coefficient);
  check_arithmetic(name);
  const BoardMatrix charge = GAUSSJ(P, "The potential-coefficient matrix");

  // The charge on all of land a when all of land b is at one volt.
  const auto block_sum = [&](int a, int b) {
    Real sum;
    for (int k = 1; k <= board.NDIV; ++k) {
      for (int m = 1; m <= board.NDIV; ++m) {
        sum = sum + charge(index_of(board, a, k), index_of(board, b, m));
      }
    }
    return sum;
  };
  return {board.NL, block_sum};
}

BoardMatrix inductance(const BoardMatrix& C0) {
  const BoardMatrix CW = GAUSSJ(C0, "C0");
  return {C0.order(), [&](int i, int j) { return CW(i, j) / V0SQ; }};
}

}  // namespace mtl

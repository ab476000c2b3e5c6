/*
 * Solves the line by passing waves between its ends, with no grid in between. The constructor
 * turns each termination into a reflection and a transmission matrix; advance then combines each
 * end's source with the wave arriving there and stores the result for the other end. AN_ and AF_
 * serve as ring buffers one delay long.
 */
#include "timedomain/gostek/solver.hpp"

#include <algorithm>

#include "common/math/gaussj.hpp"

namespace mtl::gostek {
namespace {

Real time_step(const Problem& problem) {
  if (problem.NPD == 0) throw FatalError{"NPD must not be 0"};
  const Real TD = checked(problem.TOTLEN / problem.VP, "The line's delay");
  return TD / problem.NPD;
}

}  // namespace

Solver::Solver(const Problem& problem)
    : IOUT_(problem.connections.IOUT),
      DT_(time_step(problem)),
      near_(line_end(problem.terminations.RS, problem.ZC, problem.connections.ISRC, "RS + ZC")),
      far_(line_end(problem.terminations.RL, problem.ZC, problem.connections.ILOAD, "RL + ZC")),
      AN_(std::max(problem.NPD, 0), [&](int) { return ConductorVector{problem.ZC.order()}; }),
      AF_(AN_) {}

// For one conductor with R = 150 and ZC = 50, G and T are both 100 / 200 = 0.5; with R = ZC, G is
// 0 and the end sends its source alone.
Solver::LineEnd Solver::line_end(const ConductorMatrix& R, const ConductorMatrix& ZC, int driven,
                                 const char* name) {
  const int N = R.order();
  const ConductorMatrix sum{N, [&](int i, int j) { return R(i, j) + ZC(i, j); }};
  const ConductorMatrix inverse = GAUSSJ(sum, name);
  const ConductorMatrix divider = ZC * inverse;
  const auto reflection = [&](int i, int j) {
    return rounded_sum(N, [&](int k) { return (R(i, k) - ZC(i, k)) * inverse(k, j); });
  };
  return {.G = {N, reflection},
          .T = {N, [&](int i, int j) { return 2 * divider(i, j); }},
          .driven = driven};
}

ConductorVector Solver::LineEnd::send(Real source, const ConductorVector& arriving) const {
  return {G.order(), [&](int i) {
            return T(i, driven) * source +
                   rounded_sum(G.order(), [&](int j) { return G(i, j) * arriving(j); });
          }};
}

EndVoltages Solver::advance(SourceVoltages sources) {
  // With NPD = 4 the calls use slots 1, 2, 3, 4, 1, ..., so a slot is read one delay after it was
  // filled.
  const int k = static_cast<int>(KOUNT_++ % AN_.size()) + 1;
  const ConductorVector WN = near_.send(sources.VS, AN_(k));
  const ConductorVector WF = far_.send(sources.VL, AF_(k));
  const EndVoltages voltages{.VNE = (WN(IOUT_) + AN_(k)(IOUT_)) * 0.5,
                             .VFE = (WF(IOUT_) + AF_(k)(IOUT_)) * 0.5};
  // Slot k may be overwritten only now that both arriving waves have been used.
  AF_(k) = WN;
  AN_(k) = WF;
  return voltages;
}

}  // namespace mtl::gostek

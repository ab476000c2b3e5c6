/*
 * Steps the line's voltages and currents in turn. The constructor solves the cell equation once
 * for its matrices, since they stay the same from step to step. After that, advance_voltages moves
 * the time and the node voltages on, and advance_currents uses those voltages, the old currents
 * and the skin-effect history to find the new currents and extend the history.
 */
#include "timedomain/hembriko/solver.hpp"

#include <cmath>

#include "common/line/constants.hpp"
#include "common/math/gaussj.hpp"

namespace mtl::hembriko {
namespace {

// A negative step would put a negative number under the root in current_equation. A step of 0
// passes here but ends the run in VoltageUpdate, which is constructed before equation_ is formed.
Real forward_time_step(const Grid& grid) {
  if (grid.DT() < 0) throw FatalError{complaint("TFINAL", grid.TFINAL, "be greater than 0")};
  return grid.DT();
}

CurrentEquation current_equation(const Problem& problem) {
  const ConductorMatrix& L = problem.matrices.L;
  const ConductorMatrix& R = problem.losses.R;
  const ConductorMatrix& KS = problem.losses.KS;
  const int N = L.order();
  const Real DZ = problem.grid.DZ();
  const Real CFL = problem.grid.CFL();
  const Real SUMA = SkinEffect::SUMA();
  const double root_pi_dt = std::sqrt(PI * problem.grid.DT());

  const auto impedance = [&](int i, int j) {
    return R(i, j) * DZ * 0.5 + L(i, j) / CFL + KS(i, j) * SUMA * DZ / root_pi_dt;
  };
  const ConductorMatrix X1{N, impedance};
  // X1 holds +R DZ / 2 from the new current. The old current needs the same terms with -R DZ / 2,
  // hence the difference of a whole R DZ.
  const ConductorMatrix X2{N, [&](int i, int j) { return X1(i, j) - R(i, j) * DZ; }};
  const ConductorMatrix X1_inverse =
      GAUSSJ(X1, "The series impedance of a cell (L with the losses)");
  const ConductorMatrix X1_KS = X1_inverse * KS;
  const ConductorMatrix Q{N, [&](int i, int j) { return X1_KS(i, j) * DZ / root_pi_dt; }};
  const CurrentEquation equation{.P = X1_inverse * X2, .X1 = X1_inverse, .Q = Q};
  check_arithmetic();
  return equation;
}

}  // namespace

Solver::Solver(const Problem& problem)
    : N_(problem.matrices.L.order()),
      NDZ_(problem.grid.NDZ),
      ISRC_(problem.connections.ISRC),
      ILOAD_(problem.connections.ILOAD),
      DT_(forward_time_step(problem.grid)),
      voltage_update_(problem.grid, problem.terminations, problem.matrices.C),
      equation_(current_equation(problem)),
      waveforms_(problem.sources),
      T_(-DT_),
      excitation_(N_, NDZ_),
      V_(N_, NDZ_ + 1),
      CUR_(N_, NDZ_),
      skin_effect_(N_, NDZ_),
      old_current_(N_, NDZ_),
      drop_(N_, NDZ_) {}

void Solver::advance_voltages() {
  const SourceVoltages before = waveforms_(T_);
  // T_ starts at -DT, so the first call takes the old sources at -DT and the new ones at 0.
  T_ = T_ + DT_;
  const SourceVoltages now = waveforms_(T_);
  excitation_.VSO(ISRC_) = before.VS;
  excitation_.VSN(ISRC_) = now.VS;
  excitation_.VLO(ILOAD_) = before.VL;
  excitation_.VLN(ILOAD_) = now.VL;

  voltage_update_.apply(V_, CUR_, excitation_);
  check_stability();
}

void Solver::advance_currents() {
  // The sum is formed once, before the loop below lets record change the history, so that every
  // conductor sees the same past.
  skin_effect_.sum_history();
  for (int j = 1; j <= N_; ++j) {
    for (int k = 1; k <= NDZ_; ++k) {
      old_current_(j, k) = CUR_(j, k);
      drop_(j, k) = V_(j, k) - V_(j, k + 1);
    }
  }

  for (int i = 1; i <= N_; ++i) {
    // new_currents reads old_current_ and not CUR_, so overwriting CUR_ for one conductor does not
    // disturb the coupling terms of the next.
    const AlongLine<> CURN = new_currents(i);
    AlongLine<double> DCUR{NDZ_};
    for (int k = 1; k <= NDZ_; ++k) {
      DCUR(k) = CURN(k) - old_current_(i, k);
      CUR_(i, k) = CURN(k);
    }
    // The history starts after time 0: a jump from rest at that instant is not remembered.
    if (!is_first_step_) skin_effect_.record(i, DCUR);
  }
  is_first_step_ = false;
  check_stability();
}

AlongLine<> Solver::new_currents(int i) const {
  const GridArray<double>& SUMPSI = skin_effect_.SUMPSI();
  AlongLine<> S{NDZ_};
  for (int j = 1; j <= N_; ++j) {
    const double P = equation_.P(i, j);
    const double X1 = equation_.X1(i, j);
    const double Q = equation_.Q(i, j);
    for (int k = 1; k <= NDZ_; ++k) {
      S(k) = S(k) + P * old_current_(j, k) + X1 * drop_(j, k) - Q * SUMPSI(j, k);
    }
  }
  return S;
}

}  // namespace mtl::hembriko

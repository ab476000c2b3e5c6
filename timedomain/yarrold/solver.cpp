/*
 * Advances node voltages and cell currents in turn, each from the latest values of the other. The
 * voltage step is delegated to VoltageUpdate, while the current step is worked out here with the
 * inverse of L. Both end with check_stability.
 */
#include "timedomain/yarrold/solver.hpp"

#include "common/math/gaussj.hpp"

namespace mtl::yarrold {

Solver::Solver(const Problem& problem)
    : N_(problem.matrices.L.order()),
      NDZ_(problem.grid.NDZ),
      CFL_(problem.grid.CFL()),
      AL_(problem.field_terms.AL),
      voltage_update_(problem.grid, problem.terminations, problem.matrices.C),
      L_inverse_(GAUSSJ(problem.matrices.L, "The inductance matrix L")),
      excitation_(N_, NDZ_),
      V_(N_, NDZ_ + 1),
      CUR_(N_, NDZ_) {
  // AT is set once, as only DE changes from step to step.
  excitation_.AT = problem.field_terms.AT;
}

void Solver::advance_voltages(const AlongLine<>& DE) {
  excitation_.DE = DE;
  voltage_update_.apply(V_, CUR_, excitation_);
  check_stability();
}

void Solver::advance_currents(const CellDifferences& field) {
  for (int i = 1; i <= N_; ++i) {
    // Sums the contributions of each conductor j before CUR_ is changed.
    AlongLine<> S{NDZ_};
    for (int j = 1; j <= N_; ++j) {
      // The copies are double, so the products below are formed in double precision.
      const double CFL = CFL_;
      const double L_inverse = L_inverse_(i, j);
      const double AT = excitation_.AT(j);
      const double AL = AL_(j);
      for (int k = 1; k <= NDZ_; ++k) {
        // DTE is already a change over the time step, so AL takes no factor CFL, unlike the
        // differences along z. Without a field, node voltages 3 and 1 with CFL * L_inverse = 0.5
        // add 1 to the current.
        S(k) = S(k) + (V_(j, k) - V_(j, k + 1)) * (CFL * L_inverse) -
               (AL * field.DTE(k) + AT * CFL * field.DZE(k)) * L_inverse;
      }
    }
    for (int k = 1; k <= NDZ_; ++k) {
      CUR_(i, k) = CUR_(i, k) + S(k);
    }
  }
  check_stability();
}

}  // namespace mtl::yarrold

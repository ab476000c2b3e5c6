/*
 * Advances the node voltages by one step from the currents in the cells. Interior nodes follow
 * from the charge that the neighbouring cells carry away, while the two end nodes have half a cell
 * of capacitance and a termination, which calls for a matrix solution prepared in the constructor.
 * Each part writes its own nodes and reads no voltages but theirs, so the order of the three
 * updates in apply does not affect the result.
 */
#include "timedomain/voltage_update.hpp"

#include "common/math/gaussj.hpp"

namespace mtl {
namespace {

// line_end divides by CFL, so a zero has to end the run before either end is set up.
Real nonzero_CFL(const Grid& grid) {
  if (grid.CFL() == 0) {
    throw FatalError{complaint("TFINAL", grid.TFINAL, "not be 0 or vanishingly small")};
  }
  return grid.CFL();
}

}  // namespace

// line_end reads N_, NDZ_ and CFL_, so these must stay declared ahead of near_ and far_ in the
// class.
VoltageUpdate::VoltageUpdate(const Grid& grid, const Terminations& terminations,
                             const ConductorMatrix& C)
    : N_(C.order()),
      NDZ_(grid.NDZ),
      CFL_(nonzero_CFL(grid)),
      near_(line_end(1, terminations.RS, C)),
      far_(line_end(NDZ_ + 1, terminations.RL, C)),
      C_inverse_(GAUSSJ(C, "The capacitance matrix C")),
      outflow_(N_, NDZ_) {}

VoltageUpdate::LineEnd VoltageUpdate::line_end(int node, const ConductorMatrix& R,
                                               const ConductorMatrix& C) const {
  const auto RC_over_CFL = [&](int i, int j) {
    return rounded_sum(N_, [&](int k) { return R(i, k) * C(k, j) / CFL_; });
  };
  const ConductorMatrix S{N_, RC_over_CFL};
  const ConductorMatrix one = ConductorMatrix::IDENTITY(N_);
  const ConductorMatrix S_plus_one{N_, [&](int i, int j) { return S(i, j) + one(i, j); }};
  const ConductorMatrix S_minus_one{N_, [&](int i, int j) { return S(i, j) - one(i, j); }};

  const bool is_near = node == 1;
  return {.node = node,
          .cell = is_near ? 1 : NDZ_,
          .inward = is_near ? 1 : -1,
          .R = R,
          .M_new = GAUSSJ(S_plus_one, is_near ? "RS C DZ/DT + 1" : "RL C DZ/DT + 1"),
          .M_old = S_minus_one};
}

void VoltageUpdate::apply(GridArray<>& V, const GridArray<>& CUR, const Excitation& excitation) {
  update_end(near_, V, CUR, excitation);
  update_interior(V, CUR, excitation);
  update_end(far_, V, CUR, excitation);
}

// With R = 0 and no field, M_new is 1 and M_old is -1, so the new voltage is old source + new
// source - old voltage: an end that was at its source's 3 V moves to 5 V with it.
void VoltageUpdate::update_end(const LineEnd& end, GridArray<>& V, const GridArray<>& CUR,
                               const Excitation& excitation) const {
  const ConductorVector& old_source = end.node == 1 ? excitation.VSO : excitation.VLO;
  const ConductorVector& new_source = end.node == 1 ? excitation.VSN : excitation.VLN;
  const ConductorVector& AT = excitation.AT;
  const Real DE = excitation.DE(end.node);

  ConductorVector W{N_};
  // W is completed for all conductors before V is written, because each entry reads the old
  // voltages of every conductor at this node.
  for (int i = 1; i <= N_; ++i) {
    Real S;
    for (int j = 1; j <= N_; ++j) {
      S = S - 2 * end.R(i, j) * (end.inward * CUR(j, end.cell)) + end.M_old(i, j) * V(j, end.node) -
          end.M_old(i, j) * AT(j) * DE;
    }
    W(i) = S + old_source(i) + new_source(i);
  }
  for (int i = 1; i <= N_; ++i) {
    // M_old AT DE has already been taken off in W; with this further AT DE the field's share
    // becomes (R C / CFL) AT DE.
    V(i, end.node) = rounded_sum(N_, [&](int j) { return end.M_new(i, j) * (W(j) - AT(j) * DE); });
  }
}

void VoltageUpdate::update_interior(GridArray<>& V, const GridArray<>& CUR,
                                    const Excitation& excitation) {
  // Only nodes 2 to NDZ lie between two cells; with a single cell these loops do nothing and the
  // ends do all the work.
  for (int j = 1; j <= N_; ++j) {
    for (int k = 2; k <= NDZ_; ++k) {
      outflow_(j, k) = CUR(j, k) - CUR(j, k - 1);
    }
  }
  for (int i = 1; i <= N_; ++i) {
    AlongLine<> S{NDZ_};
    for (int j = 1; j <= N_; ++j) {
      const double volts_per_ampere = CFL_ * C_inverse_(i, j);
      for (int k = 2; k <= NDZ_; ++k) {
        S(k) = S(k) + outflow_(j, k) * volts_per_ampere;
      }
    }
    const double AT = excitation.AT(i);
    for (int k = 2; k <= NDZ_; ++k) {
      V(i, k) = V(i, k) - S(k) - AT * excitation.DE(k);
    }
  }
}

}  // namespace mtl

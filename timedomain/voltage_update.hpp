// The voltage half of a finite-difference time step: C dV/dt = -dI/dz along the line, and the
// resistive terminations at its ends.
#pragma once

#include "timedomain/grid.hpp"
#include "timedomain/terminations.hpp"

namespace mtl {

/// What drives the line during one step. A program leaves at zero what it does not have.
struct Excitation {
  Excitation(int N, int NDZ) : VSO{N}, VSN{N}, VLO{N}, VLN{N}, AT{N}, DE{NDZ + 1} {}

  ConductorVector VSO;  ///< near-end sources at the old time, V
  ConductorVector VSN;  ///< near-end sources at the new time, V
  ConductorVector VLO;  ///< far-end sources at the old time, V
  ConductorVector VLN;  ///< far-end sources at the new time, V
  ConductorVector AT;   ///< each conductor's pickup of the transverse incident field, m
  AlongLine<> DE;       ///< the change of the incident field at each node over the step, V/m
};

class VoltageUpdate {
 public:
  VoltageUpdate(const Grid& grid, const Terminations& terminations, const ConductorMatrix& C);

  /// Advances the node voltages V by one step, given the cell currents CUR in the middle of it.
  void apply(GridArray<>& V, const GridArray<>& CUR, const Excitation& excitation);

 private:
  /// The half cell at one end, whose capacitance charges through the termination R.
  struct LineEnd {
    int node;
    int cell;
    int inward;             ///< +1 if the cell's current flows away from this end, else -1
    ConductorMatrix R;      ///< RS or RL
    ConductorMatrix M_new;  ///< the inverse of R C / CFL + 1: M1 at the near end, M4 at the far end
    ConductorMatrix M_old;  ///< R C / CFL - 1: M2 at the near end, M3 at the far end
  };

  LineEnd line_end(int node, const ConductorMatrix& R, const ConductorMatrix& C) const;
  void update_end(const LineEnd& end, GridArray<>& V, const GridArray<>& CUR,
                  const Excitation& excitation) const;
  void update_interior(GridArray<>& V, const GridArray<>& CUR, const Excitation& excitation);

  int N_;
  int NDZ_;
  Real CFL_;
  LineEnd near_;
  LineEnd far_;
  ConductorMatrix C_inverse_;
  GridArray<double> outflow_;  ///< work space: the net current leaving each interior node, A
};

}  // namespace mtl

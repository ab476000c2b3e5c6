// The finite-difference solution of a lossless line with the distributed sources of a field E0:
//
//   dV/dz + L dI/dt = -AT dE0/dz - AL dE0/dt        dI/dz + C dV/dt = -C AT dE0/dt
#pragma once

#include "timedomain/voltage_update.hpp"
#include "timedomain/yarrold/incident_field.hpp"
#include "timedomain/yarrold/problem.hpp"

namespace mtl::yarrold {

/// A step is advance_voltages and then advance_currents. The line starts at rest.
class Solver {
 public:
  explicit Solver(const Problem& problem);

  /// DE is the change of the field at each node over the step, V/m.
  void advance_voltages(const AlongLine<>& DE);
  void advance_currents(const CellDifferences& field);

  EndVoltages voltages(int i) const { return {V_(i, 1), V_(i, NDZ_ + 1)}; }

 private:
  int N_;
  int NDZ_;
  Real CFL_;
  ConductorVector AL_;  ///< longitudinal field terms, s; the transverse ones are in excitation_
  VoltageUpdate voltage_update_;
  ConductorMatrix L_inverse_;

  Excitation excitation_;
  GridArray<> V_;    ///< node voltages, V
  GridArray<> CUR_;  ///< cell currents, A
};

}  // namespace mtl::yarrold

// The finite-difference solution of a lossy line, from rest. With DCUR = CURN - CUR the increment
// of a cell's current over one step, the voltage across the cell is
//
//   (DZ/DT) L DCUR + (DZ/2) R (CURN + CUR) + (DZ / sqrt(PI DT)) KS (SUMA DCUR + SUMPSI).
#pragma once

#include "timedomain/hembriko/problem.hpp"
#include "timedomain/hembriko/skin_effect.hpp"
#include "timedomain/voltage_update.hpp"

namespace mtl::hembriko {

/// That equation solved for the new current: CURN = P CUR + X1 (voltage across) - Q SUMPSI.
struct CurrentEquation {
  ConductorMatrix P;
  ConductorMatrix X1;  ///< the inverse of the cell's impedance to an increment, S
  ConductorMatrix Q;
};

/// A step is advance_voltages and then advance_currents; the first step is at time 0.
class Solver {
 public:
  explicit Solver(const Problem& problem);

  void advance_voltages();
  void advance_currents();

  Real time() const { return T_; }
  EndVoltages voltages(int i) const { return {V_(i, 1), V_(i, NDZ_ + 1)}; }
  SourceVoltages sources() const { return {excitation_.VSN(ISRC_), excitation_.VLN(ILOAD_)}; }

 private:
  AlongLine<> new_currents(int i) const;

  int N_;
  int NDZ_;
  int ISRC_;
  int ILOAD_;
  Real DT_;
  VoltageUpdate voltage_update_;
  CurrentEquation equation_;
  VSVL waveforms_;

  Real T_;  ///< time of the voltages, s; a running sum of DT
  bool is_first_step_ = true;
  Excitation excitation_;
  GridArray<> V_;    ///< node voltages, V
  GridArray<> CUR_;  ///< cell currents, A
  SkinEffect skin_effect_;

  // Work space for what every conductor's current update reads, widened once rather than N times.
  GridArray<double> old_current_;
  GridArray<double> drop_;  ///< voltage across each cell
};

}  // namespace mtl::hembriko

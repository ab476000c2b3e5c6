// The incident field along the line, and the differences of it that drive the grid.
#pragma once

#include <cstdint>

#include "timedomain/yarrold/problem.hpp"

namespace mtl::yarrold {

/// The differences of the field in each cell, V/m.
struct CellDifferences {
  AlongLine<> DZE;  ///< from the cell's near edge to its far edge, at the time of the voltages
  AlongLine<> DTE;  ///< at its middle, over the time step of the currents
};

/// The differences must be asked for at ISTEP = 1, 2, 3, ... in turn, since each step's field
/// values are kept for the next.
class IncidentField {
 public:
  explicit IncidentField(const Problem& problem);

  /// The field strength, V/m, at the time t and the point z of the line.
  Real E0(Real t, Real z) const { return waveform_(t - z * PZ_); }

  /// T, the time of the voltages of a step, s.
  Real time(std::int64_t ISTEP) const { return static_cast<double>(ISTEP - 1) * DT_; }

  /// DE, the change of the field at each node since the step before.
  AlongLine<> node_differences(std::int64_t ISTEP);

  CellDifferences cell_differences(std::int64_t ISTEP);

 private:
  /// TAFTER, the time of the currents of a step, s.
  Real time_after(std::int64_t ISTEP) const {
    return static_cast<double>(2 * ISTEP - 1) * DT_ * 0.5;
  }

  /// Samples the field at the points z and returns its change from `values`, which it replaces.
  AlongLine<> resample(AlongLine<>& values, const AlongLine<>& z, Real t) const;

  Waveform waveform_;
  Real PZ_;  ///< the wave's slowness along the line, s/m
  Real DZ_;
  Real DT_;
  AlongLine<> nodes_;    ///< z of each node, m
  AlongLine<> middles_;  ///< z of the middle of each cell, m
  AlongLine<> at_nodes_;
  AlongLine<> at_middles_;
};

}  // namespace mtl::yarrold

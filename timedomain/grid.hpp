// The finite-difference grid. Node k lies at z = (k - 1) DZ and cell k between nodes k and k + 1;
// voltages live on the nodes, currents in the cells and half a time step later.
#pragma once

#include <cstdint>

#include "common/fatal_error.hpp"
#include "common/math/arithmetic.hpp"
#include "common/math/conductor_matrix.hpp"

namespace mtl {

/// The finest grid that any program uses.
inline constexpr int max_cells = 300;

struct Grid {
  Real TOTLEN;     ///< line length, m
  int NDZ = 0;     ///< number of cells
  int NDT = 0;     ///< number of time steps after the one at time 0
  Real TFINAL;     ///< final solution time, s
  int IPRINT = 0;  ///< print interval, in steps

  /// Cell length, m.
  Real DZ() const { return TOTLEN / NDZ; }

  /// Time step, s.
  Real DT() const { return TFINAL / NDT; }

  /// DT / DZ, s/m.
  Real CFL() const { return DT() / DZ(); }

  /// The steps are ISTEP = 1 to this.
  std::int64_t last_step() const { return std::int64_t{NDT} + 1; }
};

/// A value at each node, or in each cell.
template <class Entry = Real>
using AlongLine = Vector<max_cells + 1, Entry>;

/// A value for each conductor i at each node or cell k. The line runs along the rows, so loops
/// with k innermost are contiguous.
template <class Entry = Real>
class GridArray {
 public:
  GridArray() = default;
  GridArray(int N, int length) : rows_(N, [&](int) { return AlongLine<Entry>{length}; }) {}

  Entry& operator()(int i, int k) { return rows_(i)(k); }
  const Entry& operator()(int i, int k) const { return rows_(i)(k); }

 private:
  Vector<max_signal_conductors, AlongLine<Entry>> rows_;
};

/// Ends the run if a value has overflowed while stepping.
inline void check_stability() {
  if (!arithmetic_failed()) return;
  clear_arithmetic_errors();
  throw FatalError{
      "The solution overflows. The likely cause is a time step longer than a wave needs to cross "
      "a cell: raise NDT or lower NDZ"};
}

}  // namespace mtl

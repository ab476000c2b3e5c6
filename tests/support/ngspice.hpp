// The generated subcircuits, untouched, in a real simulator. A test fails without ngspice.
#pragma once

#include <string>
#include <vector>

#include "tests/support/closed_forms.hpp"
#include "tests/support/table.hpp"

namespace mtl::test {

/// A line of N conductors, every end closed by R, with the source in series at the near end of
/// conductor 1 or, for the subcircuit INC, at the field port.
struct Bench {
  std::string netlist;     ///< a generator's output file
  std::string subcircuit;  ///< MTL, INC, LPI or LC
  int N;
  double R = 50;  ///< ohm
};

/// Rows of the time and the near-end and far-end voltage of `conductor`, for a source that rises
/// from 0 to 1 V in the time `edge`.
Table step_response(const Bench& bench, int conductor, double edge, double final_time);

struct AcPoint {
  double frequency;
  Ends ends;
};

/// The voltages of `conductor` for a source of 1 V. `sweep` is as in "dec 3 1e6 1e9".
std::vector<AcPoint> ac_sweep(const Bench& bench, int conductor, const std::string& sweep);

}  // namespace mtl::test

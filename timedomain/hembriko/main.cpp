// HEMBRIKO: end voltages over time of a line with dc and skin-effect losses, driven at its ends.

#include "common/io/program.hpp"
#include "timedomain/grid_input.hpp"
#include "timedomain/hembriko/input.hpp"
#include "timedomain/hembriko/solver.hpp"
#include "timedomain/result_table.hpp"

namespace mtl::hembriko {
namespace {

// Each pass solves a whole step, printed or not, because the next step starts from its voltages
// and currents. NDT = 100 gives 101 passes, the first of them at time 0.
void write_results(OutputFile& out, const Problem& problem) {
  write_column_titles(out, "VS", "VL");
  Solver solver{problem};
  for (std::int64_t ISTEP = 1; ISTEP <= problem.grid.last_step(); ++ISTEP) {
    solver.advance_voltages();
    if (is_written(ISTEP, problem.grid.IPRINT)) {
      const auto [VS, VL] = solver.sources();
      write_row(out, solver.time(), solver.voltages(problem.connections.IOUT), VS, VL);
    }
    // The currents come last: they are driven by the voltages just found, and the next pass needs
    // them.
    solver.advance_currents();
  }
}

void run() {
  InputFile in{1, "HEMBRIKO.IN"};
  InputFile pul{2, "PUL.DAT"};
  InputFile vsvl{3, "VSVL.IN"};
  OutputFile out{4, "HEMBRIKO.OUT"};

  const Problem problem = read_problem(in, pul, vsvl, out);
  // A grid of 300 cells is solved and one of 301 is refused, by which time read_problem has
  // already echoed the parameters.
  if (problem.grid.NDZ <= max_NDZ) {
    write_results(out, problem);
  } else {
    refuse_cell_count(out);
  }
  out.close();
}

}  // namespace
}  // namespace mtl::hembriko

int main() { return mtl::run_program("HEMBRIKO", mtl::hembriko::run); }

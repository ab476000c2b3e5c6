// YARROLD: end voltages over time of a lossless line under an incident plane wave.

#include "common/io/program.hpp"
#include "timedomain/grid_input.hpp"
#include "timedomain/result_table.hpp"
#include "timedomain/yarrold/incident_field.hpp"
#include "timedomain/yarrold/input.hpp"
#include "timedomain/yarrold/solver.hpp"

namespace mtl::yarrold {
namespace {

// Each step moves the voltages, writes them if a row is due, then moves the currents, which lie
// half a time step later.
void write_results(OutputFile& out, const Problem& problem) {
  write_column_titles(out, "E0(t)");
  Solver solver{problem};
  // Without steps the output ends at the column titles, though the solver has already been built.
  if (problem.grid.last_step() < 1) return;

  IncidentField field{problem};
  for (std::int64_t ISTEP = 1; ISTEP <= problem.grid.last_step(); ++ISTEP) {
    // Needed at every step, written or not, because the next difference is taken from the samples
    // this call stores.
    solver.advance_voltages(field.node_differences(ISTEP));
    if (is_written(ISTEP, problem.grid.IPRINT)) {
      // Between the two updates the voltages stand at T. At z = 0 the wave has no delay, so the
      // last column is the waveform itself.
      const Real T = field.time(ISTEP);
      write_row(out, T, solver.voltages(problem.IOUT), field.E0(T, 0));
    }
    solver.advance_currents(field.cell_differences(ISTEP));
  }
}

void run() {
  InputFile in{1, "YARROLD.IN"};
  InputFile pul{2, "PUL.DAT"};
  InputFile e0{3, "E0.IN"};
  OutputFile out{4, "YARROLD.OUT"};

  const Problem problem = read_problem(in, pul, e0, out);
  // Tested only after the input is read and echoed, so the report shows the input even when the
  // cell count is refused.
  if (problem.grid.NDZ <= max_NDZ) {
    write_results(out, problem);
  } else {
    refuse_cell_count(out);
  }
  out.close();
}

}  // namespace
}  // namespace mtl::yarrold

int main() { return mtl::run_program("YARROLD", mtl::yarrold::run); }

// GOSTEK: end voltages over time of a lossless line in a homogeneous medium, driven at its ends.

#include "common/io/program.hpp"
#include "timedomain/gostek/input.hpp"
#include "timedomain/gostek/solver.hpp"
#include "timedomain/result_table.hpp"

namespace mtl::gostek {
namespace {

void write_results(OutputFile& out, const Problem& problem) {
  write_column_titles(out, "VS", "VL");
  Solver solver{problem};
  if (problem.NTD < 1 || problem.NPD < 1) return;

  const VSVL waveforms{problem.sources};
  for (std::int64_t point = 1; point <= std::int64_t{problem.NTD} * problem.NPD; ++point) {
    const Real T = solver.time();
    const SourceVoltages sources = waveforms(T);
    write_row(out, T, solver.advance(sources), sources.VS, sources.VL);
  }
}

void run() {
  InputFile in{1, "GOSTEK.IN"};
  InputFile pul{2, "PUL.DAT"};
  InputFile vsvl{3, "VSVL.IN"};
  OutputFile out{4, "GOSTEK.OUT"};

  write_results(out, read_problem(in, pul, vsvl, out));
  out.close();
}

}  // namespace
}  // namespace mtl::gostek

int main() { return mtl::run_program("GOSTEK", mtl::gostek::run); }

// PARVENTO: the waveform of a periodic trapezoidal pulse train after a tabulated transfer function.

#include "common/io/program.hpp"
#include "frequency/parvento/input.hpp"
#include "frequency/parvento/response.hpp"

namespace mtl::parvento {
namespace {

void run() {
  InputFile in{1, "PARVENTO.IN"};
  InputFile table{2, "MTLFREQ.DAT"};
  OutputFile out{3, "PARVENTO.OUT"};

  const Problem problem = read_problem(in, table);
  const Response response{problem};
  echo_problem(out, problem);

  out.line(blanks(4), "TIME", blanks(13), "VOUT");
  Real TIME = 0;  // s; a running sum
  for (int point = 0; point < problem.NTIME; ++point) {
    out.row(5, E<12, 5>(TIME), E<12, 5>(response.VOUT(TIME)));
    TIME = TIME + problem.TSTEP;
  }
  out.close();
}

}  // namespace
}  // namespace mtl::parvento

int main() { return mtl::run_program("PARVENTO", mtl::parvento::run); }

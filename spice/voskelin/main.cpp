// VOSKELIN: the subcircuit INC, a lossless line under an incident uniform plane wave.

#include "common/io/program.hpp"
#include "common/math/diag.hpp"
#include "spice/netlist.hpp"
#include "spice/terminal_network.hpp"
#include "spice/voskelin/input.hpp"
#include "spice/voskelin/mode_block.hpp"

namespace mtl::voskelin {
namespace {

void refuse(OutputFile& out, const char* message) {
  out.empty_lines(2);
  out.line(message);
  out.close();
}

void write_subcircuit(OutputFile& out, const ConductorMatrix& TV, const DrivenModes& driven) {
  out.line(".SUBCKT INC");
  out.line("+ ", field_port);
  write_ports(out, TV.order());
  write_terminal_network(out, TV);
  for (int i = 1; i <= driven.size(); ++i) {
    write_mode_block(out, i, driven(i));
  }
  write_end(out, "INC");
  out.line("*END SUBCIRCUIT INC************************************");
}

void run() {
  InputFile in{5, "VOSKELIN.IN"};
  OutputFile out{6, "VOSKELIN.OUT"};
  InputFile pul{7, "PUL.DAT"};

  const auto problem = read_problem(in, pul);
  if (!problem) return refuse(out, "MSIZE LESS THAN N");
  const auto& [N, TOTLEN, illumination, matrices] = *problem;

  echo_header(out, *problem);
  // A delay line cannot look ahead, so the wave must not reach the far end first.
  if (passing_time(illumination.angles, TOTLEN) < 0) {
    return refuse(out, "PHIP IS POSITIVE.  SWAP LOADS AND MAKE PHIP NEGATIVE");
  }
  echo_cross_section(out, *problem);

  const Modes modes = DIAG(matrices.C, matrices.L);
  write_subcircuit(out, modes.TV, drive_modes(modes, illumination, TOTLEN));
  out.close();
}

}  // namespace
}  // namespace mtl::voskelin

int main() { return mtl::run_program("VOSKELIN", mtl::voskelin::run); }

// ZANDOVER: the subcircuit MTL, an exact model of a lossless line with one ideal line per mode.

#include "common/io/program.hpp"
#include "common/line/pul_file.hpp"
#include "common/math/diag.hpp"
#include "spice/netlist.hpp"
#include "spice/terminal_network.hpp"

namespace mtl::zandover {
namespace {

constexpr int max_N = 5;  // signal conductors

void write_modal_lines(OutputFile& out, const Modes& modes, Real TOTLEN) {
  for (int i = 1; i <= modes.ZC.size(); ++i) {
    write_element(out, "T" + NODE(near_end.port, i),                          //
                  NODE(near_end.modal, i), "0", NODE(far_end.modal, i), "0",  //
                  "Z0=" + E<13, 6>(modes.ZC(i)), "TD=" + E<13, 6>(TOTLEN / modes.velocity(i)));
  }
}

void run() {
  InputFile in{5, "ZANDOVER.IN"};
  OutputFile out{6, "ZANDOVER.OUT"};
  InputFile pul{7, "PUL.DAT"};

  const int NCOND = in.read_integer();  // the reference included; DIAG refuses a 1
  if (NCOND != 1) in.require_within("NCOND", NCOND, 2, max_N + 1);
  const Real TOTLEN = in.read_real();  // line length, m
  const int N = NCOND - 1;
  const PerUnitLength matrices = read_pul(pul, N);

  write_title(out);
  out.line(remark, "NUMBER OF CONDUCTORS=", I<3>(NCOND));
  write_line_length(out, TOTLEN);
  write_entries(out, matrices);

  const Modes modes = DIAG(matrices.C, matrices.L);
  out.line(".SUBCKT MTL");
  write_ports(out, N);
  write_terminal_network(out, modes.TV);
  write_modal_lines(out, modes, TOTLEN);
  write_end(out, "MTL");
  out.close();
}

}  // namespace
}  // namespace mtl::zandover

int main() { return mtl::run_program("ZANDOVER", mtl::zandover::run); }

// KOBRINE: the subcircuit LC, the inductive-capacitive coupling model of a short, weakly coupled
// three-conductor line. S and L are the driven conductor's ends, NE and FE the coupled one's.

#include "common/io/input_file.hpp"
#include "common/io/program.hpp"
#include "common/math/arithmetic.hpp"
#include "spice/netlist.hpp"

namespace mtl::kobrine {
namespace {

/// Copies of the driven conductor's current and voltage feed LM (H) and CM (F), so that it is not
/// loaded. The coupled conductor gets LM dI/dt in series, and CM dV/dt into its far end.
void write_subcircuit(OutputFile& out, Real LM, Real CM) {
  out.line(".SUBCKT LC S NE L FE");
  out.line("VG S L");
  out.line("F1 0 1 VG 1");
  out.line("E1 2 0 S 0 1");
  out.line("VX 2 3");
  write_element(out, "LM 1 0", E<12, 5>(LM));
  write_element(out, "CM 3 0", E<12, 5>(CM));
  out.line("E2 NE FE 1 0 1");
  out.line("F2 0 FE VX 1");
  write_end(out, "LC");
}

void run() {
  InputFile in{5, "KOBRINE.IN"};
  OutputFile out{6, "KOBRINE.OUT"};

  const Real TOTLEN = in.read_real();  // line length, m
  const Real LM = in.read_real();      // mutual inductance, H/m
  const Real CM = in.read_real();      // mutual capacitance, F/m

  out.line("*SUBCIRCUIT MODEL OF A THREE-CONDUCTOR TRANSMISSION LINE* ");
  out.line("*INDUCTIVE-CAPACITIVE COUPLING MODEL*");
  write_line_length(out, TOTLEN);
  out.line(remark, "PER-UNIT-LENGTH MUTUAL INDUCTANCE (H/m)=", E<12, 5>(LM));
  out.line(remark, "PER-UNIT-LENGTH MUTUAL CAPACITANCE (F/m)=", E<12, 5>(CM));

  write_subcircuit(out, checked(LM * TOTLEN, "LM times TOTLEN"),
                   checked(CM * TOTLEN, "CM times TOTLEN"));
  out.close();
}

}  // namespace
}  // namespace mtl::kobrine

int main() { return mtl::run_program("KOBRINE", mtl::kobrine::run); }

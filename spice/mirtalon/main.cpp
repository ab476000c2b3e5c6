// MIRTALON: the subcircuit LPI, one lumped-Pi section that stands for an electrically short line.

#include <cmath>

#include "common/fatal_error.hpp"
#include "common/io/program.hpp"
#include "common/line/pul_file.hpp"
#include "spice/netlist.hpp"

namespace mtl::mirtalon {
namespace {

constexpr int max_N = 2;  // signal conductors

void write_lumped(OutputFile& out, const std::string& name, const std::string& from,
                  const std::string& to, Real value) {
  write_element(out, name, from, to, " " + E<12, 5>(value));
}

/// The conductor's inductance, with half its capacitance to the reference at each end.
void write_conductor(OutputFile& out, const PerUnitLength& line, Real TOTLEN, int i) {
  const std::string near = NODE(near_end.port, i);
  const std::string far = NODE(far_end.port, i);
  const Real to_reference = rounded_sum(line.C.order(), [&](int j) { return line.C(i, j); });

  write_lumped(out, "L" + near, near, far, line.L(i, i) * TOTLEN);
  write_lumped(out, "C" + near, near, "0", to_reference * TOTLEN * 0.5);
  write_lumped(out, "C" + far, far, "0", to_reference * TOTLEN * 0.5);
}

/// The coupling of the two inductors, with half the mutual capacitance at each end.
void write_pair(OutputFile& out, const PerUnitLength& line, Real TOTLEN) {
  const auto& [L, C] = line;
  if (L(1, 1) * L(2, 2) <= 0) {
    throw FatalError{"The inductance matrix L in PUL.DAT is not positive definite: L(1,1) is " +
                     to_text(L(1, 1)) + " and L(2,2) is " + to_text(L(2, 2))};
  }
  write_lumped(out, "K101", "L101", "L102", L(1, 2) / std::sqrt(L(1, 1) * L(2, 2)));
  write_lumped(out, "CM101", "101", "102", C(1, 2) * TOTLEN * -0.5);
  write_lumped(out, "CM201", "201", "202", C(1, 2) * TOTLEN * -0.5);
}

void run() {
  InputFile in{5, "MIRTALON.IN"};
  OutputFile out{6, "MIRTALON.OUT"};
  InputFile pul{7, "PUL.DAT"};

  const int NCOND = in.read_integer("NCOND", 1, max_N + 1);  // the reference included
  const Real TOTLEN = in.read_real();                        // line length, m
  const int N = NCOND - 1;
  const PerUnitLength matrices = read_pul(pul, N);

  write_title(out);
  out.line("*LUMPED-PI APPROXIMATE STRUCTURE*");
  out.line(remark, "TOTAL NUMBER OF CONDUCTORS=", I<3>(NCOND));
  write_line_length(out, TOTLEN);
  write_entries(out, matrices);

  out.line(".SUBCKT LPI");
  write_ports(out, N);
  for (int i = 1; i <= N; ++i) {
    write_conductor(out, matrices, TOTLEN, i);
  }
  if (N == 2) write_pair(out, matrices, TOTLEN);
  write_end(out, "LPI");
  out.close();
}

}  // namespace
}  // namespace mtl::mirtalon

int main() { return mtl::run_program("MIRTALON", mtl::mirtalon::run); }

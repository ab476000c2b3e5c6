/*
 * Each function writes its lines as soon as it is called, so the caller's order of calls is the
 * order of the netlist.
 */
#include "spice/netlist.hpp"

namespace mtl {

void write_title(OutputFile& out) {
  out.line("*SUBCIRCUIT MODEL OF A MULTICONDUCTOR TRANSMISSION LINE*");
}

void write_line_length(OutputFile& out, Real TOTLEN) {
  out.line(remark, "TOTAL LINE LENGTH (METERS)=", E<12, 5>(TOTLEN));
}

std::string labelled_entry(const char* name, const ConductorMatrix& M, int i, int j) {
  // The parentheses build a std::string first; name + "(" alone would add two pointers.
  return name + ("(" + I<3>(i) + "," + I<3>(j) + ")=") + E<12, 5>(M(i, j));
}

void write_entries(OutputFile& out, const PerUnitLength& matrices) {
  const auto write = [&](const char* name, const ConductorMatrix& M) {
    for_upper_triangle(M.order(),
                       [&](int i, int j) { out.line(remark, labelled_entry(name, M, i, j)); });
  };
  write("L", matrices.L);
  write("C", matrices.C);
}

// For N = 2 the ports run 101, 102, 201, 202, and a call of the subcircuit must list its nodes in
// that order.
void write_ports(OutputFile& out, int N) {
  for (const EndNodes& end : {near_end, far_end}) {
    for (int i = 1; i <= N; ++i) {
      out.line("+ ", NODE(end.port, i));
    }
  }
}

void write_end(OutputFile& out, const char* subcircuit) { out.row(5, ".ENDS", subcircuit); }

}  // namespace mtl

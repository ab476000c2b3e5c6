// The frame that the subcircuits share: node numbers, comment lines, ports and the end line.
#pragma once

#include <string>

#include "common/io/output_file.hpp"
#include "common/line/per_unit_length.hpp"

namespace mtl {

/// The nodes at one end of the line, as the numbers to which a conductor's or mode's is added.
/// The reference conductor is node 0.
struct EndNodes {
  int port;   ///< where the user connects
  int inner;  ///< behind the port's sense source
  int modal;  ///< the end of a mode's line
};

inline constexpr EndNodes near_end{.port = 100, .inner = 300, .modal = 500};
inline constexpr EndNodes far_end{.port = 200, .inner = 400, .modal = 600};

/// The node of conductor or mode i in a group of nodes. Elements are named after nodes too.
inline std::string NODE(int group, int i) { return I<3>(group + i); }

/// The voltage between two nodes, as a controlled source names it.
inline std::string voltage(const std::string& plus, const std::string& minus = "0") {
  return "(" + plus + "," + minus + ")";
}

/// An element's line: its name, nodes and values, two blanks apart.
template <class... Fields>
void write_element(OutputFile& out, const Fields&... fields) {
  out.row(2, fields...);
}

/// What a comment line that carries a value begins with.
inline constexpr const char* remark = "*      ";

void write_title(OutputFile& out);
void write_line_length(OutputFile& out, Real TOTLEN);

/// Entry (i, j) of the matrix M called `name`, as in "L(  1,  2)= 1.67985E-07".
std::string labelled_entry(const char* name, const ConductorMatrix& M, int i, int j);

/// A comment line for each entry of the upper triangles of L and then C.
void write_entries(OutputFile& out, const PerUnitLength& matrices);

/// The continuation lines of .SUBCKT: the N near-end ports, then the N far-end ports.
void write_ports(OutputFile& out, int N);

void write_end(OutputFile& out, const char* subcircuit);

}  // namespace mtl

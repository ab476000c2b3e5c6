/*
 * Gathers the line's size, length, illumination and matrices into one Problem, and echoes them as
 * comment lines in two stages, so that the caller can stop after the header.
 */
#include "spice/voskelin/input.hpp"

#include "spice/netlist.hpp"

namespace mtl::voskelin {

std::optional<Problem> read_problem(InputFile& in, InputFile& pul) {
  const int NCOND = in.read_integer();
  if (NCOND < 1) in.reject_outside("NCOND", NCOND, 2, MSIZE + 1);
  const int N = NCOND - 1;
  const Real TOTLEN = in.read_real();
  // NCOND = 4 gives N = 3, over the capacity of 2, and returns before the illumination or the
  // matrices are read.
  if (N > MSIZE) return std::nullopt;
  // Braced initialisers run left to right, so the illumination is read before the matrices.
  return Problem{N, TOTLEN, read_illumination(in, N), read_pul(pul, N)};
}

void echo_header(OutputFile& out, const Problem& problem) {
  const auto [THETAE, THETAP, PHIP] = problem.illumination.angles;
  write_title(out);
  out.line("*EXCITED BY AN VEZADOZI UNIFORM PLANE WAVE*");
  out.line(remark, "TOTAL NUMBER OF CONDUCTORS=", I<3>(problem.N + 1));
  write_line_length(out, problem.TOTLEN);
  out.line(remark,
           "REFERENCE CONDUCTOR TYPE(1=NO GND, 2=GND PLANE)=", I<2>(problem.illumination.IREF));
  out.line(remark, "ELECTRIC FIELD POLARIZATION (THETAE)=", E<12, 5>(THETAE));
  out.line(remark, "PROPAGATION DIRECTION (THETAP)=", E<12, 5>(THETAP));
  out.line(remark, "PROPAGATION DIRECTION (PHIP)=", E<12, 5>(PHIP));
}

void echo_cross_section(OutputFile& out, const Problem& problem) {
  echo_positions(out, remark, problem.illumination.positions);
  for_upper_triangle(problem.N, [&](int i, int j) {
    out.line(remark, labelled_entry("L", problem.matrices.L, i, j), blanks(9),
             labelled_entry("C", problem.matrices.C, i, j));
  });
}

}  // namespace mtl::voskelin

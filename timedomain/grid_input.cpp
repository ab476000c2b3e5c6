/*
 * Reads the grid's parameters, echoes them and checks that the steps derived from them can be
 * formed. The counts are tested as they are read, since DZ and DT divide by them, while the cell
 * length is left to check_cell_length, which a program calls on the finished grid.
 */
#include "timedomain/grid_input.hpp"

#include <string>

#include "timedomain/line_input.hpp"

namespace mtl {
namespace {

int read_count(InputFile& in, const std::string& name, bool may_be_negative) {
  const int count = in.read_integer();
  if (count == 0) in.reject(name + " must not be 0");
  if (count < 0 && !may_be_negative) in.reject(complaint(name, count, "be at least 1"));
  return count;
}

}  // namespace

Grid read_grid(InputFile& in, Real TOTLEN, StepCount allowed) {
  // Braced initializers are evaluated from left to right, so their order is the order of the lines
  // in the file.
  return {.TOTLEN = TOTLEN,
          .NDZ = read_count(in, "NDZ", false),
          .NDT = read_count(in, "NDT", allowed == StepCount::nonzero),
          .TFINAL = in.read_real(),
          .IPRINT = in.read_integer()};
}

void echo_grid(OutputFile& out, int N, const Grid& grid) {
  echo_line(out, N, grid.TOTLEN);
  out.line("NDeltaZ=", I<5>(grid.NDZ));
  out.line("NDeltaT=", I<5>(grid.NDT));
  out.line("DeltaZ=", E<12, 5>(grid.DZ()));
  out.line("DeltaT=", E<12, 5>(grid.DT()));
  out.line("Final Solution Time=", E<12, 5>(grid.TFINAL));
  out.line("Print Interval=", I<4>(grid.IPRINT));
}

void check_cell_length(const Grid& grid) {
  // This test must come first, because CFL divides by DZ.
  if (grid.DZ() == 0) throw FatalError{"The cells have no length: TOTLEN must not be 0"};
  checked(grid.CFL(), "The time step over the cell length");
}

void refuse_cell_count(OutputFile& out) {
  out.empty_lines(3);
  out.line(blanks(10), "NDZ EXCEEDS THE MAXIMUM");
  out.empty_lines(3);
}

}  // namespace mtl

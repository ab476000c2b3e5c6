/*
 * Gathers the data of a run from three input files into one Problem and echoes it to the output.
 * The calls follow the order of the data in the files and of the report, so moving one changes
 * what is read or printed. The field terms are not read but derived from the illumination.
 */
#include "timedomain/yarrold/input.hpp"

#include "common/line/plane_wave_input.hpp"
#include "common/line/pul_file.hpp"
#include "timedomain/grid_input.hpp"
#include "timedomain/line_input.hpp"
#include "timedomain/waveform_input.hpp"

namespace mtl::yarrold {
namespace {

void echo_illumination(OutputFile& out, const Illumination& illumination) {
  out.line("Line Type(1=no gnd plane,2=gnd plane)=", I<1>(illumination.IREF));
  out.line("THETAE=", E<12, 5>(illumination.angles.THETAE));
  out.line("THETAP=", E<12, 5>(illumination.angles.THETAP));
  out.line("PHIP=", E<12, 5>(illumination.angles.PHIP));
  out.line();
  echo_positions(out, "", illumination.positions);
}

// Each vector is built by its own pass over the conductors, so first_order_pickup is evaluated
// separately for the two parts.
FieldTerms field_terms(const Illumination& illumination) {
  const int N = illumination.positions.size();
  return {.AT = {N, [&](int i) { return first_order_pickup(illumination, i).transverse; }},
          .AL = {N, [&](int i) { return first_order_pickup(illumination, i).longitudinal; }}};
}

}  // namespace

Problem read_problem(InputFile& in, InputFile& pul, InputFile& e0, OutputFile& out) {
  // N is needed first: the illumination, the range of IOUT, the terminations and the matrices all
  // depend on it.
  const int N = read_signal_conductors(in, max_N);
  const Real TOTLEN = in.read_real();
  const Illumination illumination = read_illumination(in, N);
  const Grid grid = read_grid(in, TOTLEN, StepCount::nonzero);
  const int IOUT = in.read_integer("IOUT", 1, N);

  echo_grid(out, N, grid);
  out.line("Output Conductor=", I<2>(IOUT));
  out.line();
  echo_illumination(out, illumination);
  out.empty_lines(2);
  // Placed after the echo, so the grid is already written when it is checked.
  check_cell_length(grid);

  // A braced list is evaluated from left to right, so the terminations, the matrices and the field
  // table are read and echoed in that order. Reordering the members of Problem would mean
  // reordering this list, and with it the report.
  return {.grid = grid,
          .IOUT = IOUT,
          .angles = illumination.angles,
          .field_terms = field_terms(illumination),
          .terminations = read_terminations(in, out, N),
          .matrices = read_and_echo_pul(pul, out, N),
          .field = read_field_table(e0, out)};
}

}  // namespace mtl::yarrold

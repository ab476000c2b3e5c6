/*
 * Builds the whole problem from three input files, echoing it to the output on the way. The
 * parameter file is read in two stages: everything up to the losses is read first, echoed and
 * checked, and only then do the terminations follow. The order of the calls is therefore the
 * layout of both the input and the output.
 */
#include "timedomain/hembriko/input.hpp"

#include "common/line/losses_input.hpp"
#include "common/line/pul_file.hpp"
#include "timedomain/grid_input.hpp"
#include "timedomain/line_input.hpp"
#include "timedomain/waveform_input.hpp"

namespace mtl::hembriko {
namespace {

void echo_losses(OutputFile& out, const Losses& losses) {
  out.line("Reference Conductor dc Resistance=", E<12, 5>(losses.reference.RDC));
  out.line("Reference Conductor Break Frequency=", E<12, 5>(losses.reference.FB));
  out.line();
  out.row(8, "I", "RDC", "BREAK FREQUENCY");
  for (int i = 1; i <= losses.signal.size(); ++i) {
    const auto [RDC, FB] = losses.signal(i);
    out.line(I<2>(i), blanks(2), E<12, 5>(RDC), blanks(5), E<12, 5>(FB));
  }
}

}  // namespace

Problem read_problem(InputFile& in, InputFile& pul, InputFile& vsvl, OutputFile& out) {
  const int N = read_signal_conductors(in, max_N);
  const Real TOTLEN = in.read_real();
  const Grid grid = read_grid(in, TOTLEN, StepCount::positive);
  const Connections connections = read_connections(in, N);
  // The braces fix the order of the two reads: the reference conductor's loss comes before those
  // of the signal conductors.
  const Losses losses{read_reference_loss(in), read_signal_losses(in, N)};

  echo_grid(out, N, grid);
  echo_driven_conductors(out, connections);
  out.line("Output Conductor=", I<2>(connections.IOUT));
  out.line();
  echo_losses(out, losses);
  out.empty_lines(2);
  check_cell_length(grid);

  // These initializers run in the order written, and three of them also write to the output, so
  // moving one would change the order of its sections.
  return {.grid = grid,
          .connections = connections,
          .terminations = read_terminations(in, out, N),
          .matrices = read_and_echo_pul(pul, out, N),
          .losses = loss_matrices(losses),
          .sources = read_source_table(vsvl, out)};
}

}  // namespace mtl::hembriko

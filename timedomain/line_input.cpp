/*
 * Reads and echoes the parameters that describe the conductors and what is connected to them.
 * Conductor numbers are checked against N, so read_signal_conductors has to come first and its
 * result is passed to the other readers.
 */
#include "timedomain/line_input.hpp"

#include "common/line/conductor_numbers.hpp"

namespace mtl {

// NCOND includes the reference conductor: a capacity of 2 admits NCOND = 2 or 3 and returns 1 or
// 2.
int read_signal_conductors(InputFile& in, int capacity) {
  return in.read_integer("NCOND", 2, capacity + 1) - 1;
}

void echo_line(OutputFile& out, int N, Real TOTLEN) {
  out.line("Total Number of Conductors (N+1)=", I<2>(N + 1));
  out.line("Line Length=", E<12, 5>(TOTLEN));
}

Connections read_connections(InputFile& in, int N) {
  return {.ISRC = in.read_integer("ISRC", 1, N),
          .ILOAD = in.read_integer("ILOAD", 1, N),
          .IOUT = in.read_integer("IOUT", 1, N)};
}

void echo_driven_conductors(OutputFile& out, const Connections& connections) {
  out.line("Conductor Having Source Voltage, VS(t), (at near end)=", I<2>(connections.ISRC));
  out.line("Conductor Having Load Voltage, VL(t), (at far end)=", I<2>(connections.ILOAD));
}

Terminations read_terminations(InputFile& in, OutputFile& out, int N) {
  ConductorMatrix RS{N};
  ConductorMatrix RL{N};
  int i = 0;
  int j = 0;
  // The matrices are symmetric, so N = 3 takes 6 lines rather than 9. A pair given twice
  // overwrites its entry and still uses up one of the lines.
  for (int count = 1; count <= N * (N + 1) / 2; ++count) {
    read_row_and_column(in, i, j, N);
    in.continue_read(RS(i, j), RL(i, j));
    const std::string entry = "(" + I<2>(i) + "," + I<2>(j) + ")=";
    out.line("RS", entry, E<12, 5>(RS(i, j)), blanks(5), "RL", entry, E<12, 5>(RL(i, j)));
    RS(j, i) = RS(i, j);
    RL(j, i) = RL(i, j);
  }
  out.line();
  return {RS, RL};
}

}  // namespace mtl

// The input lines that the time-domain programs share, with their echo.
#pragma once

#include "common/io/input_file.hpp"
#include "common/io/output_file.hpp"
#include "timedomain/terminations.hpp"

namespace mtl {

/// Reads NCOND and returns N = NCOND - 1, the number of signal conductors, 1 to `capacity`.
int read_signal_conductors(InputFile& in, int capacity);

/// The first two lines of every output file.
void echo_line(OutputFile& out, int N, Real TOTLEN);

/// ISRC, ILOAD and IOUT, a line each.
Connections read_connections(InputFile& in, int N);

/// ISRC and ILOAD.
void echo_driven_conductors(OutputFile& out, const Connections& connections);

/// N (N + 1) / 2 lines of a row, a column, RS and RL, in any order; each is echoed as it is read.
Terminations read_terminations(InputFile& in, OutputFile& out, int N);

}  // namespace mtl

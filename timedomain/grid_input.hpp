// The lines of a parameter file that set up the finite-difference grid, with their echo and checks.
#pragma once

#include "common/io/input_file.hpp"
#include "common/io/output_file.hpp"
#include "timedomain/grid.hpp"

namespace mtl {

/// The values of NDT that a program takes.
enum class StepCount { positive, nonzero };

/// NDZ, NDT, TFINAL and IPRINT, a line each.
Grid read_grid(InputFile& in, Real TOTLEN, StepCount allowed);

/// The first eight lines of the output file.
void echo_grid(OutputFile& out, int N, const Grid& grid);

/// Ends the run unless CFL can be formed.
void check_cell_length(const Grid& grid);

/// What takes the place of the results when NDZ exceeds the program's capacity.
void refuse_cell_count(OutputFile& out);

}  // namespace mtl

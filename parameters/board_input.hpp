// The parameter file of the two board programs, and its echo at the end of PUL.DAT.
#pragma once

#include "common/io/input_file.hpp"
#include "common/io/output_file.hpp"
#include "parameters/board.hpp"

namespace mtl {

/// Reads the six values. A board beyond the capacity is returned as it is, for the program to
/// refuse in its output file; any other board that cannot be built ends the run.
Board read_board(InputFile& in);

/// `H_label` says what H measures.
void echo_board(OutputFile& pul, const Board& board, const char* H_label);

}  // namespace mtl

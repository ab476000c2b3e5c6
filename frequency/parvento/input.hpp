// PARVENTO.IN and MTLFREQ.DAT, and the echo of the first.
#pragma once

#include "common/io/input_file.hpp"
#include "common/io/output_file.hpp"
#include "frequency/parvento/problem.hpp"

namespace mtl::parvento {

Problem read_problem(InputFile& in, InputFile& table);

void echo_problem(OutputFile& out, const Problem& problem);

}  // namespace mtl::parvento

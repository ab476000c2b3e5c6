// GOSTEK's three input files and their echo.
#pragma once

#include "common/io/input_file.hpp"
#include "common/io/output_file.hpp"
#include "timedomain/gostek/problem.hpp"

namespace mtl::gostek {

/// The echo keeps pace with the reading, so a run that fails shows how far it came.
Problem read_problem(InputFile& in, InputFile& pul, InputFile& vsvl, OutputFile& out);

}  // namespace mtl::gostek

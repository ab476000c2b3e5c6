// VEZADOZI.IN and PUL.DAT, and their echo.
#pragma once

#include <optional>

#include "common/io/input_file.hpp"
#include "common/io/output_file.hpp"
#include "frequency/vezadozi/problem.hpp"

namespace mtl::vezadozi {

/// The echo keeps pace with the reading, so a run that fails shows how far it came. Returns
/// nothing, and writes nothing, if NCOND or IOUT is too large or the reference type is unknown.
std::optional<Problem> read_problem(InputFile& in, InputFile& pul, OutputFile& out);

}  // namespace mtl::vezadozi

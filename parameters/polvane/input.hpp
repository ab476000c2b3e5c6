// POLVANE.IN, and its echo at the end of PUL.DAT.
#pragma once

#include <optional>

#include "common/io/input_file.hpp"
#include "common/io/output_file.hpp"
#include "parameters/polvane/wires.hpp"

namespace mtl::polvane {

/// Nothing if there are too many wires or the reference type is unknown.
std::optional<CrossSection> read_cross_section(InputFile& in);

void echo_cross_section(OutputFile& pul, const CrossSection& section);

}  // namespace mtl::polvane

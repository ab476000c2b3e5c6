// The circuit of one mode. Each end is the mode's impedance in series with a source, which carries
// the wave arriving from the other end plus what the incident field has induced on the way.
#pragma once

#include "common/io/output_file.hpp"
#include "spice/voskelin/field_sources.hpp"

namespace mtl::voskelin {

/// The node at which the user applies E0(t), one volt standing for one volt per metre.
inline constexpr const char* field_port = "100";

void write_mode_block(OutputFile& out, int number, const DrivenMode& mode);

}  // namespace mtl::voskelin

// The waveform files VSVL.IN and E0.IN: a count NPTS, then a line for each point.
#pragma once

#include "common/io/input_file.hpp"
#include "common/io/output_file.hpp"
#include "timedomain/waveform.hpp"

namespace mtl {

/// Both echo the table as they read it.
SourceTable read_source_table(InputFile& vsvl, OutputFile& out);
FieldTable read_field_table(InputFile& e0, OutputFile& out);

}  // namespace mtl

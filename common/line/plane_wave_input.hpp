// The lines of a parameter file that describe an incident plane wave and the conductors under it.
#pragma once

#include <string_view>

#include "common/io/input_file.hpp"
#include "common/io/output_file.hpp"
#include "common/line/plane_wave.hpp"

namespace mtl {

/// THETAE, THETAP and PHIP, a line each.
WaveAngles read_wave_angles(InputFile& in);

/// N lines of a conductor's number, X and Y, in any order. Without a field the positions are not
/// used, and only then may a number come twice.
Positions read_positions(InputFile& in, int N, bool has_field);

/// IREF, the angles and the positions.
Illumination read_illumination(InputFile& in, int N);

/// One line for each conductor, beginning with `prefix`.
void echo_positions(OutputFile& out, std::string_view prefix, const Positions& positions);

}  // namespace mtl

/*
 * Reads an illumination and echoes conductor positions. Braced initialisers run from left to
 * right, so their order is the order of the input: IREF, the three angles, then the positions.
 */
#include "common/line/plane_wave_input.hpp"

#include "common/line/conductor_numbers.hpp"

namespace mtl {

WaveAngles read_wave_angles(InputFile& in) {
  return {.THETAE = in.read_real(), .THETAP = in.read_real(), .PHIP = in.read_real()};
}

Positions read_positions(InputFile& in, int N, bool has_field) {
  Positions positions{N};
  Vector<max_signal_conductors, bool> given{N};
  int K = 0;
  for (int count = 1; count <= N; ++count) {
    read_conductor_number(in, K, N);
    // N lines with numbers in 1..N and no repeats give every conductor its position. Without a
    // field, repeats are accepted and the later line overwrites the earlier.
    if (has_field) require_once(in, "The conductor number", K, given);
    in.continue_read(positions(K).X, positions(K).Y);
  }
  return positions;
}

Illumination read_illumination(InputFile& in, int N) {
  return {.IREF = in.read_integer(),
          .angles = read_wave_angles(in),
          .positions = read_positions(in, N, /*has_field=*/true)};
}

void echo_positions(OutputFile& out, std::string_view prefix, const Positions& positions) {
  for (int i = 1; i <= positions.size(); ++i) {
    out.line(prefix, "X(", I<3>(i), ")=", E<12, 5>(positions(i).X), blanks(5),  //
             "Y(", I<3>(i), ")=", E<12, 5>(positions(i).Y));
  }
}

}  // namespace mtl

// VOSKELIN's inputs, and the comment lines that echo them.
#pragma once

#include <optional>

#include "common/line/plane_wave_input.hpp"
#include "common/line/pul_file.hpp"

namespace mtl::voskelin {

inline constexpr int MSIZE = 2;  ///< capacity, in signal conductors

struct Problem {
  int N = 0;    ///< number of signal conductors, NCOND - 1
  Real TOTLEN;  ///< line length, m
  Illumination illumination;
  PerUnitLength matrices;
};

/// Nothing if the line has more than MSIZE signal conductors.
std::optional<Problem> read_problem(InputFile& in, InputFile& pul);

void echo_header(OutputFile& out, const Problem& problem);

/// The conductors' positions, then L and C side by side.
void echo_cross_section(OutputFile& out, const Problem& problem);

}  // namespace mtl::voskelin

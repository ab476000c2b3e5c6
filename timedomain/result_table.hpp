// The table of results: the time, the output conductor's two end voltages, and the excitation.
#pragma once

#include <cstdint>

#include "common/io/output_file.hpp"
#include "timedomain/terminations.hpp"

namespace mtl {

template <class... Titles>
void write_column_titles(OutputFile& out, const Titles&... excitation) {
  out.line();
  out.row(13, "    TIME", "VNE", "VFE", excitation...);
}

template <class... Values>
void write_row(OutputFile& out, Real T, EndVoltages voltages, Values... excitation) {
  out.row(4, E<12, 5>(T), E<12, 5>(voltages.VNE), E<12, 5>(voltages.VFE), E<12, 5>(excitation)...);
}

/// The print rule: steps 1, IPRINT + 1, 2 IPRINT + 1, ... are written; all if IPRINT is below 2.
inline bool is_written(std::int64_t ISTEP, int IPRINT) {
  return IPRINT < 2 || (ISTEP - 1) % IPRINT == 0;
}

}  // namespace mtl

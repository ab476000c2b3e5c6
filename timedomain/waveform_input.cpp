/*
 * Reads the waveform tables and echoes them under a title, with both readers built on the same two
 * templates and differing only in the titles and columns they pass.
 */
#include "timedomain/waveform_input.hpp"

#include <algorithm>

namespace mtl {
namespace {

template <class... Names>
void write_titles(OutputFile& out, const char* title, const Names&... waveforms) {
  out.line();
  out.line(blanks(10), title);
  out.row(14, " NO.        TIME", waveforms...);
}

template <class... Columns>
void read_points(InputFile& in, OutputFile& out, Columns&... columns) {
  // A negative count is taken as 0, which gives empty columns.
  const int NPTS = std::max(in.read_integer(), 0);
  // Comes before the columns are sized, since they hold at most max_table_points.
  in.require_within("The number of points NPTS", NPTS, 0, max_table_points);
  ((columns = TableColumn{NPTS}), ...);
  for (int i = 1; i <= NPTS; ++i) {
    in.read(columns(i)...);
    out.row(5, I<3>(i), E<12, 5>(columns(i))...);
  }
}

}  // namespace

SourceTable read_source_table(InputFile& vsvl, OutputFile& out) {
  write_titles(out, "VS(t),VL(t) Specification", "VS", "VL");
  SourceTable table;
  // The order of the columns is the order of the numbers in the file: time, near end, far end.
  read_points(vsvl, out, table.TTAB, table.VSTAB, table.VLTAB);
  return table;
}

FieldTable read_field_table(InputFile& e0, OutputFile& out) {
  write_titles(out, "E0(t) Specification", "E0");
  FieldTable table;
  read_points(e0, out, table.TTAB, table.ETAB);
  return table;
}

}  // namespace mtl

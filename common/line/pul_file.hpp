// PUL.DAT, the file that carries a line's per-unit-length matrices from the parameter programs to
// the others: the upper triangles of L, C and perhaps C0, one entry to a line, without a count.
#pragma once

#include <functional>
#include <string>

#include "common/io/input_file.hpp"
#include "common/io/output_file.hpp"
#include "common/line/per_unit_length.hpp"

namespace mtl {

/// Told of each record as it is read, with the entry (i, j) that it names.
using EntryObserver = std::function<void(int i, int j, Real value)>;

/// Writes the records of the matrix called `name`: "L", "C" or "C0".
template <int Capacity>
void write_pul_matrix(OutputFile& pul, const char* name, const Matrix<Capacity>& M) {
  for_upper_triangle(M.order(), [&](int i, int j) {
    pul.line(I<3>(i), "  ", I<3>(j), "  ", E<12, 5>(M(i, j)), blanks(8),  //
             "=", name, "(", I<3>(i), ",", I<3>(j), ")");
  });
}

/// Reads the next matrix, whose records may come in any order and from either triangle. Ends the
/// run if they show that it is not of order N.
ConductorMatrix read_pul_matrix(InputFile& pul, const std::string& name, int N,
                                const EntryObserver& observe = {});

/// Reads L and then C.
PerUnitLength read_pul(InputFile& pul, int N);

/// Reads L and then C, echoing each record as it comes.
PerUnitLength read_and_echo_pul(InputFile& pul, OutputFile& out, int N);

/// The echo of one record, as in "L( 1, 2)= 1.67985E-07".
void echo_pul_entry(OutputFile& out, const char* name, int i, int j, Real value);

}  // namespace mtl

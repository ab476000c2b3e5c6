// PUL.DAT, the file that carries a line's per-unit-length matrices from the parameter programs to
// the others: the upper triangles of L, C and perhaps C0, one entry to a line, without a count.
#pragma once

#include <functional>
#include <string>

#include "common/io/input_file.hpp"
#include "common/io/output_file.hpp"
#include "common/line/per_unit_length.hpp"

namespace mtl {

/// Which entry a reader copies across the diagonal after each record. The two differ only for a
/// file whose records have been reordered by hand.
enum class Mirror {
  named_entry,    ///< the one that the record names
  expected_entry  ///< the one that a parameter program would have written there
};

/// Told of each mirrored entry (i, j) as its record is read.
using EntryObserver = std::function<void(int i, int j, Real value)>;

/// Writes the records of the matrix called `name`: "L", "C" or "C0".
template <int Capacity>
void write_pul_matrix(OutputFile& pul, const char* name, const Matrix<Capacity>& M) {
  for_upper_triangle(M.order(), [&](int i, int j) {
    pul.line(I<3>(i), "  ", I<3>(j), "  ", E<12, 5>(M(i, j)), blanks(8),  //
             "=", name, "(", I<3>(i), ",", I<3>(j), ")");
  });
}

/// Reads the next matrix. Ends the run if its records show that it is not of order N.
ConductorMatrix read_pul_matrix(InputFile& pul, const std::string& name, int N, Mirror mirror,
                                const EntryObserver& observe = {});

/// Reads L and then C.
PerUnitLength read_pul(InputFile& pul, int N, Mirror mirror);

/// Reads L and then C, echoing each record as it comes.
PerUnitLength read_and_echo_pul(InputFile& pul, OutputFile& out, int N, Mirror mirror);

/// The echo of one record, as in "L( 1, 2)= 1.67985E-07".
void echo_pul_entry(OutputFile& out, const char* name, int i, int j, Real value);

}  // namespace mtl

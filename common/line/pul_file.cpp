/*
 * Reads and echoes the per-unit-length matrices. The records carry indices but no count, so N
 * comes from the caller and each matrix takes exactly N(N+1)/2 records. A wrong N shows up only
 * through a failed read, an index out of range or a missing diagonal entry.
 */
#include "common/line/pul_file.hpp"

namespace mtl {
namespace {

[[noreturn]] void reject_order(const InputFile& pul, int N, const std::string& symptom) {
  pul.reject(symptom + ": " +
             complaint("NCOND", N + 1, "be one more than the number of lands or wires in PUL.DAT"));
}

void read_indices(InputFile& pul, const std::string& name, int N, int& row, int& column) {
  try {
    pul.read(row, column);
  } catch (const FatalError& error) {
    // A reader that expects too many conductors runs into the text after the records.
    throw error.within("Seeking a record of " + name + " (NCOND is " + to_text(N + 1) + ")");
  }
  // This must come before the indices reach M, whose own bounds check is only an assert.
  if (row < 1 || row > N || column < 1 || column > N) {
    reject_order(pul, N,
                 "Entry (" + to_text(row) + "," + to_text(column) + ") of " + name +
                     " lies outside 1.." + to_text(N));
  }
}

}  // namespace

ConductorMatrix read_pul_matrix(InputFile& pul, const std::string& name, int N,
                                const EntryObserver& observe) {
  ConductorMatrix M{N};
  Vector<max_signal_conductors, bool> has_diagonal{N};
  int row = 0;
  int column = 0;

  for (int count = 1; count <= N * (N + 1) / 2; ++count) {
    read_indices(pul, name, N, row, column);
    pul.continue_read(M(row, column));
    M(column, row) = M(row, column);
    if (row == column) has_diagonal(row) = true;
    if (observe) observe(row, column, M(row, column));
  }

  // With N = 3 and a file of order 2, the six reads take three records of L and three of C, all
  // within range. Only the missing entry (3,3) gives the mismatch away.
  for (int i = 1; i <= N; ++i) {
    if (!has_diagonal(i)) {
      reject_order(pul, N, "No record gives diagonal entry " + to_text(i) + " of " + name);
    }
  }
  return M;
}

PerUnitLength read_pul(InputFile& pul, int N) {
  // Braces evaluate left to right, so L is read before C; the names serve messages and do not
  // select records.
  return {read_pul_matrix(pul, "L", N), read_pul_matrix(pul, "C", N)};
}

PerUnitLength read_and_echo_pul(InputFile& pul, OutputFile& out, int N) {
  const auto read_and_echo = [&](const char* name) {
    return read_pul_matrix(
        pul, name, N, [&](int i, int j, Real value) { echo_pul_entry(out, name, i, j, value); });
  };
  return {read_and_echo("L"), read_and_echo("C")};
}

void echo_pul_entry(OutputFile& out, const char* name, int i, int j, Real value) {
  out.line(name, "(", I<2>(i), ",", I<2>(j), ")=", E<12, 5>(value));
}

}  // namespace mtl

// The numbers in an output file.
#pragma once

#include <string>
#include <vector>

namespace mtl::test {

using Row = std::vector<double>;

/// Rows whose first column, the time or the frequency, ascends.
using Table = std::vector<Row>;

/// The rows after the first line that holds `title`.
Table table_after(const std::string& title, const std::string& output);

/// Entry (i, j) of the matrix "L", "C" or "C0" in a PUL.DAT.
double pul_entry(const std::string& pul, const std::string& matrix, int i, int j);

/// A column's value at x, between the rows on either side.
double interpolate(const Table& table, int column, double x);

/// The largest difference in a column between two tables, over the peak of the first.
double difference_over_peak(const Table& table, const Table& other, int column);

}  // namespace mtl::test

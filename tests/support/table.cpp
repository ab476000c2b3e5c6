/*
 * Turns the text of output files into rows of numbers and compares such tables. table_after and
 * pul_entry extract the numbers, both through numbers_in. difference_over_peak then uses
 * interpolate to compare tables whose rows fall at different times.
 */
#include "tests/support/table.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "tests/support/deck.hpp"

namespace mtl::test {
namespace {

Row numbers_in(const std::string& line) {
  // Reading stops at the first word that is not a number, so a label after the values does no
  // harm.
  std::istringstream stream{line};
  return {std::istream_iterator<double>{stream}, {}};
}

}  // namespace

Table table_after(const std::string& title, const std::string& output) {
  // A title that is absent makes substr throw, as find then returns npos.
  const auto lines = lines_of(output.substr(output.find(title)));
  if (lines.size() < 2) throw std::runtime_error{"no rows after " + title};
  Table table;
  std::transform(lines.begin() + 1, lines.end(), std::back_inserter(table), numbers_in);
  return table;
}

double pul_entry(const std::string& pul, const std::string& matrix, int i, int j) {
  for (const std::string& line : lines_of(pul)) {
    // The '=' and '(' keep "C" from matching an entry of "C0".
    if (line.find("=" + matrix + "(") == std::string::npos) continue;
    const Row record = numbers_in(line);
    if (record.at(0) == i && record.at(1) == j) return record.at(2);
  }
  throw std::runtime_error{"no such entry of " + matrix};
}

double interpolate(const Table& table, int column, double x) {
  // The search leaves out the first and last rows, so there is a row on both sides for any x.
  // Beyond the table the nearest pair is extended in a straight line. At least two rows are
  // needed.
  const auto after = std::partition_point(table.begin() + 1, table.end() - 1,
                                          [&](const Row& row) { return row[0] < x; });
  const Row& a = *(after - 1);
  const Row& b = *after;
  return std::lerp(a.at(column), b.at(column), (x - a[0]) / (b[0] - a[0]));
}

// Compares at the rows of the first table only, so the second should cover their range.
double difference_over_peak(const Table& table, const Table& other, int column) {
  double peak = 0;
  double difference = 0;
  for (const Row& row : table) {
    peak = std::max(peak, std::abs(row.at(column)));
    difference = std::max(difference, std::abs(row[column] - interpolate(other, column, row[0])));
  }
  return difference / peak;
}

}  // namespace mtl::test

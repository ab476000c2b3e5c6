// A waveform given as a table of points joined by straight lines.
#pragma once

#include "common/math/vector.hpp"

namespace mtl {

inline constexpr int max_table_points = 10;

using TableColumn = Vector<max_table_points>;

/// VSVL.IN
struct SourceTable {
  TableColumn TTAB;   ///< times, s
  TableColumn VSTAB;  ///< source voltage at the near end, V
  TableColumn VLTAB;  ///< source voltage at the far end, V
};

/// E0.IN
struct FieldTable {
  TableColumn TTAB;  ///< times, s
  TableColumn ETAB;  ///< field strength at the origin, V/m
};

class Waveform {
 public:
  /// TTAB holds the times, s. Two equal times in a row end the run, which is blamed on `routine`.
  Waveform(const TableColumn& TTAB, const TableColumn& values, const char* routine);

  /// The value in the last interval that contains t, ends included, and 0 if none does.
  Real operator()(Real t) const {
    for (int j = intervals_.size(); j >= 1; --j) {
      const auto& [start, end, start_value, slope] = intervals_(j);
      if (start <= t && t <= end) return (t - start) * slope + start_value;
    }
    return 0;
  }

 private:
  /// Single-precision values, widened once here rather than at every evaluation.
  struct Interval {
    double start;  ///< s
    double end;    ///< s
    double start_value;
    double slope;
  };

  Vector<max_table_points - 1, Interval> intervals_;
};

struct SourceVoltages {
  Real VS;  ///< near end, V
  Real VL;  ///< far end, V
};

/// The two source waveforms, which share their times.
class VSVL {
 public:
  explicit VSVL(const SourceTable& table)
      : VS_(table.TTAB, table.VSTAB, "VSVL"), VL_(table.TTAB, table.VLTAB, "VSVL") {}

  SourceVoltages operator()(Real TIME) const { return {VS_(TIME), VL_(TIME)}; }

 private:
  Waveform VS_;
  Waveform VL_;
};

}  // namespace mtl

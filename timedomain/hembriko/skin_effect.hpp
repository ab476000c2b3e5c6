// The memory of the skin effect. In time, sqrt(s) is a convolution of the current's increments with
// 1 / sqrt(pi t). Ten decaying exponentials follow that kernel for some hundreds of steps, and each
// can be carried from step to step without keeping the past.
#pragma once

#include <array>

#include "timedomain/grid.hpp"

namespace mtl::hembriko {

class SkinEffect {
 public:
  static constexpr int terms = 10;

  /// The kernel's weight of the increment that is being solved for; close to sqrt(2).
  static Real SUMA();

  SkinEffect(int N, int NDZ);

  /// The weighted sum of the earlier increments of each cell's current, A.
  const GridArray<double>& SUMPSI() const { return SUMPSI_; }

  /// Forms SUMPSI from the increments recorded so far.
  void sum_history();

  /// Ages the history of conductor i by a step, and adds DCUR, its cells' increments.
  void record(int i, const AlongLine<double>& DCUR);

 private:
  int N_;
  int NDZ_;
  std::array<double, terms> decay_{};   ///< of each term in one step
  std::array<GridArray<>, terms> PSI_;  ///< each term's share of SUMPSI
  GridArray<double> SUMPSI_;
};

}  // namespace mtl::hembriko

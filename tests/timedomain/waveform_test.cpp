/*
 * Checks that a waveform joins its points with straight lines, is zero elsewhere and lets later
 * intervals win.
 */
#include "timedomain/waveform.hpp"

#include "tests/support/checks.hpp"

namespace mtl::test {
namespace {

Waveform waveform(const std::vector<double>& times, const std::vector<double>& values) {
  const int NPTS = static_cast<int>(times.size());
  // Points are numbered from 1.
  return {{NPTS, [&](int i) { return times[i - 1]; }},
          {NPTS, [&](int i) { return values[i - 1]; }},
          "E0"};
}

TEST(Waveform, JoinsItsPointsAndIsZeroOutsideThem) {
  const Waveform ramp = waveform({0, 1, 3}, {1, 2, 6});
  const std::vector<std::pair<double, double>> points = {{-1, 0}, {0, 1}, {0.5, 1.5}, {1, 2},
                                                         {2, 4},  {3, 6}, {3.5, 0}};
  for (const auto& [t, value] : points) {
    EXPECT_EQ(ramp(t), value) << t;
  }
  // A single point spans no interval, so even its own time gives 0.
  EXPECT_EQ(waveform({1}, {5})(1), 0);
  EXPECT_EQ(waveform({}, {})(0), 0);
}

TEST(Waveform, TheLastOfOverlappingIntervalsCounts) {
  // At 1.5 the interval from 0 to 2 would give 1.5; the later one from 1 to 3 gives 10 + 20 *
  // 0.25.
  EXPECT_EQ(waveform({0, 2, 1, 3}, {0, 2, 10, 30})(1.5), 15);
}

}  // namespace
}  // namespace mtl::test

#include "tests/support/checks.hpp"
#include "tests/support/table.hpp"

namespace mtl::test {
namespace {

Table solve(const std::string& input, const std::string& transfer) {
  return table_after(
      "VOUT", output_of("parvento", {{"PARVENTO.IN", file(input)}, {"MTLFREQ.DAT", transfer}}));
}

TEST(Parvento, AFlatResponseGivesTheTrapezoid) {
  std::string flat;
  for (int i = 1; i <= 1000; ++i) {
    flat += "0 1 0\n";
  }
  const Table trapezoid = {{0, 0}, {50e-9, 2}, {300e-9, 2}, {350e-9, 0}, {1e-6, 0}};
  Accuracy{"PARVENTO, flat response: trapezoid", 0.002}.record(
      difference_over_peak(solve("1000|2|1E6|0.3|50E-9|1E-6|1E-9|1", flat), trapezoid, 1));
}

TEST(Parvento, WithoutHarmonicsWritesTheMeanAtATruncatedCountOfTimes) {
  const Table tenths = solve("0|2|0|0.25|0|1|0.1|3", "");
  EXPECT_EQ(tenths.size(), 9U);  // the single-precision 0.1 is a little more than a tenth
  EXPECT_THAT(solve("-1|2|0|0.25|0|1|0.125|3", "").back(), testing::ElementsAre(0.875, 1.5));
}

TEST(Parvento, Failures) {
  expect_failures("parvento", {{{{1, "1001"}}, "NH is 1001 but must lie in 0..1000", untouched},
                               {{{1, "21"}}, "FILE=MTLFREQ.DAT, UNIT=2, RECORD=21", untouched},
                               {{{3, "0"}}, "F0 must not be 0", untouched},
                               {{{4, "0"}}, "DUTY must not be 0", untouched},
                               {{{5, "0"}}, "TRISE must not be 0", untouched},
                               {{{7, "0"}}, "TSTEP must not be 0", untouched},
                               {{{7, "1E-20"}}, "TFINAL/TSTEP", untouched},
                               {{{2, "1E30"}, {8, "1E30"}}, "beyond the range", 10}});
}

}  // namespace
}  // namespace mtl::test

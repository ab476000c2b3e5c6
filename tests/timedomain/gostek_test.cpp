#include "tests/support/checks.hpp"
#include "tests/support/table.hpp"

namespace mtl::test {
namespace {

TEST(Gostek, GivesTheBounceDiagramOfAMismatchedLineDrivenFromEitherEnd) {
  // At the speed of light this L makes 50 ohm, so 10 ohm reflects -2/3 and 150 ohm 1/2.
  const auto rows = [](const std::string& resistances, const std::string& sources) {
    // Both sources start at full value at time 0 and hold it until 1 s, so the line sees a pure
    // step.
    return table_after(
        "VNE", output_of("gostek", {{"GOSTEK.IN", file("2|1|1|8|4|1|1|1|1 1 " + resistances)},
                                    {"PUL.DAT", "1 1 1.667820E-7"},
                                    {"VSVL.IN", file("2|0 " + sources + "|1 " + sources)}}));
  };
  const Table forward = rows("10 150", "1 0");
  const Table backward = rows("150 10", "0 1");
  ASSERT_EQ(forward.size(), 32U);

  // The line's 50 ohm and the source's 10 ohm divide the 1 V step.
  double wave = 50.0 / 60;
  double driven = wave;
  double loaded = 0;
  for (int delay = 0; delay < 8; ++delay) {
    for (int point = 4 * delay; point < 4 * delay + 4; ++point) {
      EXPECT_NEAR(forward[point][0], point / (4 * 2.997925e8), 1e-13);
      EXPECT_NEAR(forward[point][1], driven, 1e-5);
      EXPECT_NEAR(forward[point][2], loaded, 1e-5);
      EXPECT_NEAR(backward[point][2], driven, 1e-5);
      EXPECT_NEAR(backward[point][1], loaded, 1e-5);
    }
    // The wave reaches the load after even delays and the source after odd ones. The load first
    // rises by 0.8333 * 1.5 to 1.25 V; then 0.4167 / 3 lifts the driven end to 0.9722 V.
    const double reflection = delay % 2 == 0 ? 0.5 : -2.0 / 3;
    (delay % 2 == 0 ? loaded : driven) += wave * (1 + reflection);
    wave *= reflection;
  }
}

TEST(Gostek, PlacesTerminalLinesByTheirOwnIndices) {
  const auto table = [](const std::vector<Edit>& edits) {
    return table_after("VNE", output_of("gostek", edited_deck("gostek", edits)));
  };
  const Table in_order = table({{10, "1 2 10 0"}});
  // The same terminals in another order: 2 1 stands for 1 2, the slash ends its line early, and
  // 2*2 2*50 reads as 2 2 50 50.
  EXPECT_EQ(table({{9, "2 1 10 /"}, {10, "2*2 2*50"}, {11, "1 1 50 50"}}), in_order);
  // Shows that the 10 ohm matters, or the equality above would prove little.
  EXPECT_NE(table({}), in_order);
}

TEST(Gostek, WithoutTimePointsEndsWithTheTitlesAndNeverEvaluatesTheTable) {
  // Both source points lie at time 0, which fails below once the table is evaluated. Success here
  // shows that it was not.
  for (const Edit& edit : {Edit{4, "0"}, Edit{5, "-1"}}) {
    EXPECT_THAT(output_of("gostek", edited_deck("gostek", {edit, {3, "0 1 0", "VSVL.IN"}})),
                testing::EndsWith("VL\r\n"));
  }
}

TEST(Gostek, Failures) {
  // Line counts grow with the progress of the run: untouched cases fail before any output, an EPSR
  // of 0 only after the first part of the echo.
  expect_failures(
      "gostek",
      {{{{1, "4"}}, "NCOND is 4 but must lie in 2..3", untouched},
       {{{5, "101"}}, "NPD is 101 but must lie in 1..100", untouched},
       {{{7, "0"}}, "ILOAD is 0 but must lie in 1..2", untouched},
       {{{3, "0"}}, "EPSR is 0", 9},
       {{{10, "1 3 0 0"}}, "column number is 3", 10},
       {{{1, "11", "VSVL.IN"}}, "NPTS is 11 but must lie in 0..10, FILE=VSVL.IN, UNIT=3", 19},
       {{{5, "0"}}, "NPD must not be 0", 24},
       {{{3, "0 1 0", "VSVL.IN"}}, "points 1 and 2 have the same time", 24},
       {{{9, "1 1 0 50"}, {1, "1 1 0", "PUL.DAT"}, {2, "1 2 0", "PUL.DAT"}},
        "RS + ZC is singular",
        24,
        true}});
}

}  // namespace
}  // namespace mtl::test

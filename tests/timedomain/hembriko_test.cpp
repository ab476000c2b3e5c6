/*
 * Checks HEMBRIKO's time-stepped solution against GOSTEK, against the exact subcircuit in ngspice,
 * and against formulas for dc and the skin effect. solve runs it on an input given as one string
 * and returns the table of time, near-end and far-end voltage. The string holds the conductor
 * count, length, cells, steps, final time, print interval and three conductor choices, then the
 * loss lines and the terminations. Accuracy objects check their bound when they are destroyed.
 */
#include <cmath>

#include "tests/support/checks.hpp"
#include "tests/support/ngspice.hpp"

namespace mtl::test {
namespace {

// Each line is a time, the near source and the far source: up to 1 V in 1 ns, then constant until
// 1 s.
const std::string one_ns_step = file("3|0 0 0|1E-9 1 0|1 1 0");

Table solve(const std::string& input, const std::string& pul,
            const std::string& sources = one_ns_step) {
  return table_after(
      "VNE", output_of("hembriko",
                       {{"HEMBRIKO.IN", file(input)}, {"PUL.DAT", pul}, {"VSVL.IN", sources}}));
}

TEST(Hembriko, WithoutLossesAgreesWithGostekOnTwoWires) {
  const std::string terminations = "1 1 50 200|1 2 10 20|2 2 75 100";
  const std::string sources = file("3|0 0 0|2E-9 1 -0.5|1 1 -0.5");
  // Six one-way delays of 3.336 ns make 20.01 ns, and the last of the 600 points falls just inside
  // the 20 ns that HEMBRIKO covers.
  const Table exact = table_after(
      "VNE", output_of("gostek", {{"GOSTEK.IN", file("3|1|1|6|100|1|2|2|" + terminations)},
                                  {"PUL.DAT", two_wires()},
                                  {"VSVL.IN", sources}}));
  // A wave in air crosses one of the 300 cells in 11.12 ps. The 1820 steps are 10.99 ps each, just
  // below that; fewer steps or more cells would need a new balance.
  const Table stepped = solve("3|1|300|1820|20E-9|1|1|2|2|" + lossless_pair + "|" + terminations,
                              two_wires(), sources);

  Accuracy accuracy{"HEMBRIKO against GOSTEK, two wires", 0.005};
  accuracy.record(difference_over_peak(exact, stepped, 1));
  accuracy.record(difference_over_peak(exact, stepped, 2));
}

TEST(Hembriko, WithoutLossesAgreesWithTheExactSubcircuitOnTwoLands) {
  // The comparison holds only while zandover's reference deck describes the same line as the
  // strings below, and the edge and final time here match theirs.
  const Bench bench{output_of("zandover", reference_deck("zandover")), "MTL", 2};
  const Table simulated = step_response(bench, 2, 1e-9, 10e-9);
  const Table stepped =
      solve("3|0.25|300|2500|10E-9|1|1|1|2|" + lossless_pair + "|1 1 50 50|1 2 0 0|2 2 50 50",
            two_lands());

  Accuracy accuracy{"HEMBRIKO against MTL in ngspice, two lands", 0.02};
  accuracy.record(difference_over_peak(stepped, simulated, 1));
  accuracy.record(difference_over_peak(stepped, simulated, 2));
}

TEST(Hembriko, SettlesToTheResistiveDivider) {
  // The loop is 50 ohm at each end, 20 in the conductor and 5 in the reference, 125 in all. The
  // near end sees the last 75 of them. 200 ns is 40 one-way delays, enough to settle.
  const Row last =
      solve("2|1|20|1000|200E-9|100|1|1|1|5|1E30|1 20|1 1E30|1 1 50 50", fifty_ohm_line).back();
  Accuracy accuracy{"HEMBRIKO, dc resistance: final voltages", 1e-4};
  accuracy.compare(last.at(1), 75.0 / 125);
  accuracy.compare(last.at(2), 50.0 / 125);
}

TEST(Hembriko, AResistanceCommonToBothLoadsCouplesThemAtDc) {
  // At the far end the conductors return through 30 and 70 ohm and then a common 20 ohm. The quiet
  // one, with its 50 ohm at the near end, puts 120 ohm across that.
  const std::string ends = "|1 1 50 50|1 2 0 20|2 2 50 90";
  const Row last =
      solve("3|1|20|2000|300E-9|100|1|1|2|" + lossless_pair + ends, two_wires()).back();
  // This is 17.14 ohm, so the expected voltage is 17.14 / 97.14 * 50 / 120, or 0.0735 V. At dc the
  // lossless line itself drops nothing.
  const double common = 20.0 * 120 / (20 + 120);
  EXPECT_NEAR(last.at(2), common / (50 + 30 + common) * 50 / 120, 1e-5);
}

TEST(Hembriko, ALowBreakFrequencySlowsTheEdgeAsTheSkinEffectShould) {
  const auto far_end_at_15_ns = [](const std::string& FB) {
    const std::string input = "2|1|50|200|19E-9|1|1|1|1|0|0|1 0.1|1 " + FB + "|1 1 50 50";
    return interpolate(solve(input, fifty_ohm_line), 2, 15e-9);
  };
  // A step is spread into erfc(KS length / (4 Z0 sqrt(t))), t counted from its arrival.
  const double KS = 0.1 / std::sqrt(pi * 1e3);
  // At 15 ns the step has been there for 9.5 ns: 5 ns go to the line's delay and 0.5 ns to the
  // middle of the 1 ns edge. The shortfall comes to about 0.103.
  const double shortfall = std::erf(KS / (4 * 50 * std::sqrt(9.5e-9)));
  // Dividing by the run with a break frequency of 1E30 removes the divider and the dc resistance,
  // which both runs share. The temporary is destroyed, and so checked, at the end of this
  // statement.
  Accuracy{"HEMBRIKO, skin effect: shortfall of a step 10 ns after its arrival", 0.1}.compare(
      1 - far_end_at_15_ns("1E3") / far_end_at_15_ns("1E30"), shortfall);
}

TEST(Hembriko, WritesEveryIprintThStep) {
  // The deck takes 200 steps and the start is a row too. An interval of 3 prints steps 0, 3, up to
  // 198, which is 67 rows; 0 and negative values count as 1.
  const std::vector<std::pair<std::string, std::size_t>> cases = {
      {"3", 67}, {"1", 201}, {"0", 201}, {"-2147483648", 201}, {"200", 2}, {"2147483647", 1}};
  for (const auto& [IPRINT, rows] : cases) {
    const std::string output = output_of("hembriko", edited_deck("hembriko", {{6, IPRINT}}));
    EXPECT_EQ(table_after("VNE", output).size(), rows) << IPRINT;
  }
}

TEST(Hembriko, RefusesTooManyCellsAfterTheWholeEcho) {
  // Too many cells is a message in the output file, not a failure: output_of would throw on a
  // nonzero status or any console text.
  EXPECT_THAT(output_of("hembriko", edited_deck("hembriko", {{3, "301"}})),
              testing::EndsWith("1.00000E+00      0.00000E+00\r\n\r\n\r\n\r\n"
                                "          NDZ EXCEEDS THE MAXIMUM\r\n\r\n\r\n\r\n"));
}

TEST(Hembriko, Failures) {
  // The untouched cases are refused before the output file is opened, so the earlier one survives.
  // The rest are found during or after the echo, in the order of their line counts.
  expect_failures("hembriko",
                  {{{{1, "12"}}, "NCOND is 12 but must lie in 2..11", untouched},
                   {{{3, "0"}}, "NDZ must not be 0", untouched},
                   {{{3, "-1"}}, "NDZ is -1", untouched},
                   {{{4, "-5"}}, "NDT is -5", untouched},
                   {{{7, "3"}}, "ISRC is 3", untouched},
                   {{{13, "3 1E6"}}, "conductor number is 3", untouched},
                   {{{2, "0"}}, "TOTLEN must not be 0", 20},
                   {{{11, "-1"}}, "break frequency is -1", 30},
                   {{{5, "0"}}, "TFINAL is 0", 38},
                   {{{5, "-1E-8"}}, "TFINAL is -1e-08", 38},
                   {{{4, "1E-9 2 0", "VSVL.IN"}}, "write a step as two close times", 38},
                   {{{3, "300"}, {6, "1000"}}, "time step longer than a wave needs", 39}});
}

}  // namespace
}  // namespace mtl::test

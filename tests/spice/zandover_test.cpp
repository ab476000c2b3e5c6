/*
 * Checks ZANDOVER's exact SPICE model of a multiconductor line in the time and frequency domains.
 * The tests write a netlist from per-metre data, simulate it, and compare both ends with a known
 * delay, the closed form for two lands, GOSTEK's solution or a short-line formula. Accuracy
 * objects gather the errors and judge the largest when they go out of scope.
 */
#include "tests/support/checks.hpp"
#include "tests/support/ngspice.hpp"

namespace mtl::test {
namespace {

Bench exact_model(const std::string& pul, int N, const std::string& length) {
  // The program's conductor count includes the reference, hence N + 1.
  const std::string input = file(std::to_string(N + 1) + "|" + length);
  return {output_of("zandover", {{"ZANDOVER.IN", input}, {"PUL.DAT", pul}}), "MTL", N};
}

TEST(Zandover, AMatchedLineDelaysAStepAndHalvesIt) {
  const Table response = step_response(exact_model(fifty_ohm_line, 1, "1"), 1, 1e-9, 20e-9);
  // The columns are time, near end and far end. The 1 ns ramp reaches 0.5 at once at the near end,
  // and 5 ns later, the delay of 1 m, at the far end.
  const Table answer = {
      {0, 0, 0}, {1e-9, 0.5, 0}, {5e-9, 0.5, 0}, {6e-9, 0.5, 0.5}, {20e-9, 0.5, 0.5}};
  Accuracy accuracy{"ZANDOVER, matched line: step", 1e-4};
  accuracy.record(difference_over_peak(response, answer, 1));
  accuracy.record(difference_over_peak(response, answer, 2));
}

TEST(Zandover, TwoEqualLandsGiveTheEvenAndOddModes) {
  const std::string pul = two_lands();
  Accuracy accuracy{"ZANDOVER, two lands: crosstalk from 1 MHz to 1 GHz", 1e-4};
  for (const auto& [frequency, ends] : ac_sweep(exact_model(pul, 2, "0.25"), 2, "dec 5 1e6 1e9")) {
    const Ends answer = pair_crosstalk(pul, 0.25, frequency, {50}, {50});
    accuracy.compare(ends.near, answer.near);
    accuracy.compare(ends.far, answer.far);
  }
}

TEST(Zandover, TwoWiresWithNearlyEqualDelaysFinishAndAgreeWithGostek) {
  // Wires in a homogeneous medium have modes of equal speed, so the two delays differ just by the
  // rounding in PUL.DAT.
  const Table simulated = step_response(exact_model(two_wires(), 2, "0.25"), 2, 1e-9, 100e-9);
  const Files deck = edited_deck("gostek", {{2, "0.25"}, {4, "119"}, {5, "20"}});
  const Table exact = table_after("VNE", output_of("gostek", deck));

  Accuracy accuracy{"ZANDOVER, two wires: step crosstalk against GOSTEK", 0.005};
  accuracy.record(difference_over_peak(exact, simulated, 1));
  accuracy.record(difference_over_peak(exact, simulated, 2));
}

TEST(Zandover, FiveLandsGiveTheShortLineCrosstalk) {
  const std::string pul = pul_of("tavro", "5|20|8|8|10|4.4");
  const Bench bench = exact_model(pul, 5, "0.25");
  EXPECT_EQ(lines_of(bench.netlist).size(), 300U);

  Accuracy accuracy{"ZANDOVER, five lands: near-end crosstalk at 500 kHz", 0.005};
  for (int i = 2; i <= 5; ++i) {
    // With 50 ohms at each end, the driven line carries 1/100 A and 1/2 V per volt of source. Half
    // of the induced voltage appears at the near end, giving L / 200, and the coupled current
    // flows through 25 ohms, giving 12.5 * C. The minus sign is there because the off-diagonal
    // entries of C are negative.
    const double coupling = pul_entry(pul, "L", 1, i) / 200 - pul_entry(pul, "C", 1, i) * 12.5;
    const Phasor near = ac_sweep(bench, i, "lin 1 5e5 5e5").at(0).ends.near;
    accuracy.compare(near.imag(), 2 * pi * 5e5 * 0.25 * coupling);
  }
  EXPECT_NEAR(step_response(bench, 1, 1e-9, 8e-9).back().at(2), 0.5, 0.01);
}

TEST(Zandover, Failures) {
  // The deck has two lands and so needs NCOND = 3, which is why 2 is reported as well. INPUT DATA
  // ERROR is the text POLVANE leaves in its output when it refuses, here passed on as PUL.DAT.
  expect_failures("zandover",
                  {{{{1, "7"}}, "NCOND is 7 but must lie in 2..6", untouched},
                   {{{1, "0"}}, "NCOND is 0", untouched},
                   {{{1, "1"}}, "NCOND is 1", 3},
                   {{{1, "2"}}, "NCOND is 2", untouched},
                   {{{1, "INPUT DATA ERROR", "PUL.DAT"}}, "UNIT=7, RECORD=1", untouched},
                   {{{2, "1 2 6E-7", "PUL.DAT"}}, "L is not positive", 9},
                   {{{5, "1 2 -9E-11", "PUL.DAT"}}, "C is not positive", 9}});
}

}  // namespace
}  // namespace mtl::test

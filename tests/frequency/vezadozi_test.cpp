#include <cmath>
#include <limits>

#include "common/math/arithmetic.hpp"
#include "frequency/vezadozi/lapack.hpp"
#include "tests/support/checks.hpp"
#include "tests/support/ngspice.hpp"

namespace mtl::test {
namespace {

/// Four digits of magnitude and a tenth of a degree are printed.
constexpr double printed = 0.0011;

const std::string no_field = "0|0|0|0";

Files deck(const std::string& input, const std::string& pul, const std::string& frequencies) {
  return {{"VEZADOZI.IN", file(input)}, {"PUL.DAT", pul}, {"FREQ.IN", file(frequencies)}};
}

std::vector<AcPoint> solve(const Files& files) {
  std::vector<AcPoint> points;
  for (const Row& row : table_after("VNEMAG", output_of("vezadozi", files))) {
    points.push_back({row.at(0),
                      {std::polar(row.at(1), row.at(2) * pi / 180),
                       std::polar(row.at(3), row.at(4) * pi / 180)}});
  }
  return points;
}

void compare(Accuracy& accuracy, const Ends& result, const Ends& answer) {
  accuracy.compare(result.near, answer.near);
  accuracy.compare(result.far, answer.far);
}

void compare_with_ngspice(Accuracy& accuracy, const Bench& bench, const std::string& input,
                          const std::string& pul) {
  const auto simulated = ac_sweep(bench, 2, "dec 1 1e5 1e8");
  const auto solved = solve(deck(input, pul, "1E5|1E6|1E7|1E8"));
  ASSERT_EQ(solved.size(), simulated.size());
  for (std::size_t i = 0; i < solved.size(); ++i) {
    compare(accuracy, solved[i].ends, simulated[i].ends);
  }
}

std::string pair_terminations(const std::string& VS) {
  const std::string fifty_ohm = "|2 0 0|1 1 50 0|1 2 0 0|2 2 50 0";
  return "|1 " + VS + " 0" + fifty_ohm + "|1 0 0" + fifty_ohm;
}

/// A conductor's internal impedance, ohm/m.
Phasor internal(double RDC, double FB, double F) {
  return F <= FB ? RDC * Phasor{1, F / FB} : RDC * std::sqrt(F / FB) * Phasor{1, 1};
}

TEST(Vezadozi, AMatchedLineHalvesAndDelays) {
  const std::string input =
      "2|1|1|1|" + no_field + "|1 0 0|0|0|1 0|1 0|1 1 0|1 1 50 0|1 0 0|1 1 50 0";
  const auto lines = lines_of(output_of("vezadozi", deck(input, fifty_ohm_line, "2.5E7|-1.5E8")));
  const auto expect_row = [](const std::string& row, const char* start, const char* end) {
    EXPECT_THAT(row, testing::AllOf(testing::StartsWith(start), testing::EndsWith(end)));
  };
  expect_row(lines.end()[-2], " 2.500E+07   5.000E-01", "   5.000E-01  -4.500E+01");
  expect_row(lines.end()[-1], "-1.500E+08   5.000E-01", "   5.000E-01  -9.000E+01");
}

TEST(Vezadozi, OneLossyConductorAgreesWithTheClosedFormUpTo60Nepers) {
  const std::string input =
      "2|300|1|1|" + no_field + "|1 0 0|0.05|1E6|1 0.1|1 1E5|1 1 0|1 1 30 10|1 0 0|1 1 80 -20";
  Accuracy accuracy{"VEZADOZI, one lossy conductor: 1 Hz to 3 GHz", printed};
  for (const auto& [F, ends] : solve(deck(input, fifty_ohm_line, "1|1E4|1E5|5E5|1E7|1E8|3E9"))) {
    // The inputs are single-precision values, which matters to the phase of 4500 wavelengths.
    const Phasor j_omega{0, 2 * double{std::numbers::pi_v<float>} * F};
    const Phasor Z = j_omega * double{2.5e-7F} + internal(0.05, 1e6, F) + internal(0.1, 1e5, F);
    const Phasor Y = j_omega * double{1e-10F};
    compare(accuracy, ends, driven_line(300.0 * Z, 300.0 * Y, {30, 10}, {80, -20}));
  }
}

TEST(Vezadozi, AFarEndSourceAndMutualImpedancesGiveTheEvenAndOddModes) {
  const std::string pul = two_lands();
  const PairLoad ZS{50, 20};
  const PairLoad ZL{{80, 10}, {30, -5}};
  const std::string input = "3|1|1|2|" + no_field + "|1 0 0|2 0 0|" + lossless_pair +
                            "|1 0 0|2 0 0|1 1 50 0|1 2 20 0|2 2 50 0"
                            "|1 1 0|2 0 0|1 1 80 10|2 1 30 -5|2 2 80 10";
  Accuracy accuracy{"VEZADOZI, two lands driven from the far end", printed};
  for (const auto& [F, ends] : solve(deck(input, pul, "1E5|1E7|1E8"))) {
    const Ends from_far_end = pair_crosstalk(pul, 1, F, ZL, ZS);
    compare(accuracy, ends, {from_far_end.far, from_far_end.near});
  }
}

/// A wire 2 cm over a plane, of series impedance Z and shunt admittance Y in all. A wave of 1 V/m
/// from straight above, its field along the wire, drives every metre of it alike.
Ends wire_under_a_wave(Phasor Z, Phasor Y, double length, double F, double RS, double RL) {
  const Phasor drive{0, 2 * std::sin(2 * pi * F / light_speed * 0.02) * length};
  const Phasor Z0 = std::sqrt(Z / Y);
  const Phasor t = std::tanh(Z / Z0 / 2.0);
  const Phasor scale =
      2.0 * t * Z0 * drive / Z / ((Z0 + RS * t) * (Z0 * t + RL) + (Z0 + RL * t) * (Z0 * t + RS));
  return {-scale * RS * (Z0 + RL * t), scale * RL * (Z0 + RS * t)};
}

TEST(Vezadozi, OpenAndShortedEndsStayExactFromATinyLineUpToTheLossLimit) {
  Accuracy accuracy{"VEZADOZI, ends of 1E-3 to 1E20 ohm under a field, to 24 nepers", printed};
  for (const auto& [length, frequency] : {std::pair{0.005, 1.0}, {300.0, 1.2e8}, {300.0, 2.28e8}}) {
    for (const double RS : {1e-3, 50.0, 1e20}) {
      for (const double RL : {1e-3, 50.0, 1e12, 1e20}) {
        const std::string input = "2|" + to_text(length) + "|2|1|1|0|0|0|1 0.02 0|0|0|1 3|1 1E6" +
                                  "|1 0 0|1 1 " + to_text(RS) + " 0|1 0 0|1 1 " + to_text(RL) +
                                  " 0";
        const auto [F, ends] =
            solve(deck(input, file("1 1 9.2E-7|1 1 1.21E-11"), to_text(frequency))).at(0);
        const Phasor Z = Phasor{0, 2 * pi * F * 9.2e-7} + internal(3, 1e6, F);
        const Phasor Y{0, 2 * pi * F * 1.21e-11};
        compare(accuracy, ends, wire_under_a_wave(length * Z, length * Y, length, F, RS, RL));
      }
    }
  }
}

TEST(Vezadozi, CrosstalkAgreesWithTheExactSubcircuit) {
  Accuracy accuracy{"VEZADOZI against MTL in ngspice, two wires and two lands", printed};
  for (const std::string& pul : {two_wires(), two_lands()}) {
    const Bench bench{output_of("zandover", {{"ZANDOVER.IN", "3\n1"}, {"PUL.DAT", pul}}), "MTL", 2};
    compare_with_ngspice(
        accuracy, bench,
        "3|1|1|2|" + no_field + "|1 0 0|2 0 0|" + lossless_pair + pair_terminations("1"), pul);
  }
}

TEST(Vezadozi, FieldCouplingAgreesWithTheSubcircuitForASmallCrossSection) {
  const auto expect_agreement = [](const std::string& IREF, const std::string& pul,
                                   Accuracy& accuracy) {
    const std::string wave = "60|50|-40|1 2E-4 0|2 3E-4 1E-4";
    const std::string netlist = output_of(
        "voskelin", {{"VOSKELIN.IN", file("3|1|" + IREF + "|" + wave)}, {"PUL.DAT", pul}});
    compare_with_ngspice(
        accuracy, {netlist, "INC", 2},
        "3|1|" + IREF + "|2|1|" + wave + "|" + lossless_pair + pair_terminations("0"), pul);
  };
  Accuracy accuracy{"VEZADOZI against INC in ngspice, wires and lands, both references", 0.002};
  for (const std::string& pul : {two_wires(), two_lands()}) {
    expect_agreement("1", pul, accuracy);
    expect_agreement("2", pul, accuracy);
  }
}

TEST(Vezadozi, AnInducedVoltageStaysProportionalToFrequencyDownTo1Hz) {
  Accuracy accuracy{"VEZADOZI, induced voltage over frequency: 10 kHz to 1 Hz", 0.001};
  for (const char* IREF : {"1", "2"}) {
    Files files = edited_deck("vezadozi", {{3, IREF}});
    files["FREQ.IN"] = file("1E4|1000|60|10|1");
    const auto points = solve(files);
    for (const auto& [F, ends] : points) {
      accuracy.compare(std::abs(ends.near) / F, std::abs(points[0].ends.near) / 1e4);
      accuracy.compare(std::abs(ends.far) / F, std::abs(points[0].ends.far) / 1e4);
    }
  }
}

TEST(Vezadozi, WritesAVoltageOfZeroAsZero) {
  EXPECT_THAT(output_of("vezadozi", edited_deck("vezadozi", {{5, "0"}})),
              testing::EndsWith(" 1.000E+08   0.000E+00   0.000E+00   0.000E+00   0.000E+00\r\n"));
}

TEST(Vezadozi, WithoutAFieldTakesAPositionGivenTwice) {
  const auto table = [](const std::string& second_position) {
    const Files files = edited_deck("vezadozi", {{5, "0"}, {10, second_position}, {17, "1 1 0"}});
    return table_after("VNEMAG", output_of("vezadozi", files));
  };
  EXPECT_EQ(table("1 0 0"), table("2 0.03 0.01"));
}

TEST(Vezadozi, RefusesInItsOutputFile) {
  for (const Edit& edit :
       {Edit{1, "4"}, Edit{1, "1"}, Edit{1, "-2147483648"}, Edit{3, "3"}, Edit{4, "3"}}) {
    EXPECT_EQ(output_of("vezadozi", edited_deck("vezadozi", {edit})), "INPUT DATA ERROR\r\n");
  }
}

TEST(Vezadozi, Failures) {
  expect_failures("vezadozi",
                  {{{{4, "0"}}, "IOUT is 0 but must lie in 1..2", untouched},
                   {{{10, "3 0 0"}}, "conductor number is 3", 10},
                   {{{10, "1 0.01 0.02"}}, "conductor number 1 is given twice", 10},
                   {{{15, "0 1"}}, "conductor number is 0", 19},
                   {{{20, "3 1 0 0"}}, "row number is 3", 23},
                   {{{3, "0", "FREQ.IN"}}, "F must not be 0, FILE=FREQ.IN, UNIT=3, RECORD=3", 40},
                   {{{3, "10 MHz|GHz", "FREQ.IN"}}, "FILE=FREQ.IN, UNIT=3, RECORD=4", 41},
                   {{{12, "-1"}}, "break frequency is -1", 38},
                   {{{2, "2000"}}, "At F = 1e+08 Hz: The line is too lossy", 42},
                   {{{2, "7000"}, {5, "0"}}, "At F = 1e+08 Hz: The line is too lossy", 42},
                   {{{4, "1 1 0", "PUL.DAT"}, {5, "1 2 0", "PUL.DAT"}}, "does not propagate", 38}});
}

TEST(Vezadozi, ASingularSystemEndsTheRunAndNamesTheFrequency) {
  // Two ideal sources in parallel: a line of no length, short-circuited at both ends.
  const std::string input =
      "2|0|1|1|" + no_field + "|1 0 0|0|0|1 0|1 0|1 1 0|1 1 0 0|1 0 0|1 1 0 0";
  const Outcome outcome = run("vezadozi", deck(input, fifty_ohm_line, "1E6"));
  EXPECT_EQ(outcome.status, 4);
  EXPECT_THAT(unwrapped(outcome.standard_error),
              testing::ContainsRegex("F = 1000000 Hz.*singular.*LEQT1C"));
  EXPECT_THAT(outcome.output, testing::EndsWith("VFEANG\r\n"));
}

TEST(Vezadozi, ASingularSystemEndsTheRunHoweverItsPivotsRound) {
  // A line of no length, with conductor 1 short-circuited at both ends.
  Files files = edited_deck("vezadozi", {{2, "0"}, {19, "1 1 0 0"}, {24, "1 1 0 0"}});
  for (int megahertz = 1; megahertz <= 20; ++megahertz) {
    files["FREQ.IN"] = to_text(megahertz) + "E6";
    EXPECT_THAT(run("vezadozi", files).standard_error, testing::HasSubstr("singular")) << megahertz;
  }
}

TEST(Vezadozi, LapackIsNeverHandedWhatIsNotFinite) {
  clear_arithmetic_errors();
  const auto identity = vezadozi::ComplexMatrix::IDENTITY(2);
  auto spoiled = identity;
  spoiled(2, 1) = {0, std::numeric_limits<double>::quiet_NaN()};
  EXPECT_THROW(vezadozi::EIGCC(spoiled), FatalError);
  EXPECT_THROW(vezadozi::LEQT1C(identity, spoiled), FatalError);
}

}  // namespace
}  // namespace mtl::test

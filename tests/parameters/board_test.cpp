#include <cmath>

#include "tests/support/checks.hpp"
#include "tests/support/closed_forms.hpp"
#include "tests/support/table.hpp"

namespace mtl::test {
namespace {

using std::log;
using std::pow;

constexpr double eps0 = 1 / (mu0 * light_speed * light_speed);

/// K(k) / K(k'), the ratio of complete elliptic integrals that conformal mapping gives.
double elliptic_ratio(double k) {
  return std::comp_ellint_1(k) / std::comp_ellint_1(sqrt(1 - k * k));
}

TEST(Board, WorkedFigures) {
  struct Figure {
    std::string program, input, matrix;
    int column;
    double value;
  };
  const std::string one = "1|1|10|0|20|4.7";
  const std::string two = "2|10|10|10|20|4.7";
  const std::vector<Figure> figures = {
      {"tavro", one, "C0", 1, 1.81e-11},    {"tavro", one, "C", 1, 5.76e-11},
      {"tavro", one, "L", 1, 6.16e-7},      {"tavro", two, "C0", 2, -6.58e-12},
      {"tavro", two, "C", 2, -1.52e-11},    {"tavro", two, "L", 2, 1.68e-7},
      {"quendira", one, "C0", 1, 2.85e-11}, {"quendira", one, "C", 1, 1.34e-10},
      {"quendira", one, "L", 1, 3.90e-7},   {"quendira", two, "C0", 2, -2.19e-12},
      {"quendira", two, "L", 2, 2.28e-8}};
  for (const auto& [program, input, matrix, column, value] : figures) {
    EXPECT_NEAR(pul_entry(pul_of(program, input), matrix, 1, column) / value, 1, 0.004)
        << program << ' ' << input << ' ' << matrix;
  }
}

TEST(Tavro, AgreesWithTheClosedFormForMicrostrip) {
  // Hammerstad and Jensen's fit, good to 0.2 %.
  const double u = 10.0 / 20;
  const double er = 4.7;
  const double f = 6 + (2 * pi - 6) * exp(-pow(30.666 / u, 0.7528));
  const double L = mu0 / (2 * pi) * log(f / u + sqrt(1 + 4 / (u * u)));
  const double a = 1 + log((pow(u, 4) + pow(u / 52, 2)) / (pow(u, 4) + 0.432)) / 49 +
                   log(1 + pow(u / 18.1, 3)) / 18.7;
  const double b = 0.564 * pow((er - 0.9) / (er + 3), 0.053);
  const double effective_er = (er + 1) / 2 + (er - 1) / 2 * pow(1 + 10 / u, -a * b);

  const std::string pul = pul_of("tavro", "1|150|10|0|20|4.7");
  Accuracy accuracy{"TAVRO, microstrip: L and C", 0.003};
  accuracy.compare(pul_entry(pul, "L", 1, 1), L);
  accuracy.compare(pul_entry(pul, "C", 1, 1), effective_er * mu0 * eps0 / L);
}

TEST(Tavro, ABoardOfAirChangesNothing) {
  const std::string pul = pul_of("tavro", "2|10|10|0|20|1");
  EXPECT_NEAR(pul_entry(pul, "C", 1, 2) / pul_entry(pul, "C0", 1, 2), 1, 1e-4);
}

TEST(Quendira, AgreesWithTheExactStriplineExceptForNarrowLands) {
  const std::vector<std::pair<int, double>> bounds = {
      {20, 0.003}, {120, 0.015}, {600, 0.04}, {2500, 0.1}};
  for (const auto& [H, bound] : bounds) {
    const double C0 = 4 * eps0 * elliptic_ratio(tanh(pi * 10 / (2 * H)));
    const std::string pul = pul_of("quendira", "1|150|10|0|" + std::to_string(H) + "|4.7");
    Accuracy accuracy{"QUENDIRA, stripline, W/H = 10/" + std::to_string(H) + ": L and C", bound};
    accuracy.compare(pul_entry(pul, "C", 1, 1), 4.7 * C0);
    accuracy.compare(pul_entry(pul, "L", 1, 1), mu0 * eps0 / C0);
  }
}

TEST(Quendira, AgreesWithTheExactCoupledStripline) {
  const double inner = tanh(pi * 6 / (2 * 16));
  const double outer = tanh(pi * (6 + 8) / (2 * 16));
  const std::string pul = pul_of("quendira", "2|75|6|8|16|4.4");
  const double own = pul_entry(pul, "C0", 1, 1);
  const double mutual = pul_entry(pul, "C0", 1, 2);

  Accuracy accuracy{"QUENDIRA, coupled stripline: even- and odd-mode C", 0.005};
  accuracy.compare(own + mutual, 4 * eps0 * elliptic_ratio(inner * outer));
  accuracy.compare(own - mutual, 4 * eps0 * elliptic_ratio(inner / outer));
}

TEST(Quendira, CopesWithCouplingsThatUnderflow) {
  const double alone = pul_entry(pul_of("quendira", "1|10|10|0|20|4.7"), "C", 1, 1);
  EXPECT_NEAR(pul_entry(pul_of("quendira", "8|10|10|90|20|4.7"), "C", 8, 8) / alone, 1, 1e-4);

  const double parallel_plates = 4 * eps0 * 400 / 10;
  EXPECT_NEAR(pul_entry(pul_of("quendira", "1|10|400|0|10|1"), "C", 1, 1) / parallel_plates, 1,
              0.01);
}

class BoardProgram : public testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(, BoardProgram, testing::Values("tavro", "quendira"),
                         [](const auto& test) { return test.param; });

TEST_P(BoardProgram, RefusesInItsOutputFileWhatDoesNotFit) {
  for (const char* counts : {"1|151", "0|0", "-1|5", "65536|65536"}) {
    EXPECT_THAT(lines_of(pul_of(GetParam(), counts + std::string{"|-10|12|20|4.7"})),
                testing::ElementsAre("INPUT DATA ERROR", "", "", "", testing::_, testing::_,
                                     "LAND WIDTH (mils)=-1.000E+01", testing::_, testing::_,
                                     "RELATIVE DIELECTRIC CONSTANT= 4.700E+00"));
  }
}

TEST_P(BoardProgram, IgnoresTheSeparationOfOneLand) {
  EXPECT_EQ(pul_entry(pul_of(GetParam(), "1|5|10|-3|20|4.7"), "C", 1, 1),
            pul_entry(pul_of(GetParam(), "1|5|10|3|20|4.7"), "C", 1, 1));
}

TEST_P(BoardProgram, EndsOnABoardThatCannotBeBuilt) {
  const std::string pause_report =
      "NDIV is -1, so the lands have no sub-strips and C0 is singular In GAUSSJ, called";
  expect_failures(GetParam(), {{{{2, "0"}}, "NDIV must not be 0", untouched},
                               {{{2, "-1"}}, pause_report, untouched, true},
                               {{{1, "65536"}, {2, "-65536"}}, "NDIV is -65536", untouched, true},
                               {{{3, "0"}}, "W is 0 but must be greater than 0", untouched},
                               {{{4, "-1"}}, "S is -1 but must not be negative", untouched},
                               {{{5, "-20"}}, "H is -20", untouched},
                               {{{6, ""}}, "UNIT=5, RECORD=7, COLUMN=0", untouched}});
}

TEST(Board, AnOverflowNamesTheCoefficientRoutine) {
  expect_failures("tavro",
                  {{{{3, "1E-38"}}, "In PHI, called from TAVRO", untouched},
                   {{{1, "1"}, {3, "1E-35"}, {6, "400"}}, "In PHIB, called from TAVRO", 1}});
  expect_failures("quendira", {{{{3, "1E-38"}}, "In PHIB, called from QUENDIRA", untouched}});
}

TEST(Tavro, EndsAfterLOnAnImpossibleDielectric) {
  expect_failures("tavro", {{{{6, "-1"}}, "EPSR is -1", 6},
                            {{{6, "0"}}, "EPSR is 0", 6},
                            {{{6, "1E9"}}, "EPSR is 1e+09, too large", 6}});
}

}  // namespace
}  // namespace mtl::test

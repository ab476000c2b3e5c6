/*
 * Checks the inductances and capacitances per metre that POLVANE computes for one or two wires
 * against closed forms, and its echo, refusals and failures against fixed texts. An input string
 * gives the number of wires, the reference (1 a wire, 2 a ground plane, 3 a shield), permittivity,
 * permeability and reference radius, then a number, radius and two coordinates for each wire.
 * Radii are in mils and coordinates in metres, but with a shield X is in mils too.
 */
#include <cmath>

#include "tests/support/checks.hpp"
#include "tests/support/closed_forms.hpp"
#include "tests/support/table.hpp"

namespace mtl::test {
namespace {

using std::log;

constexpr double mil = 2.54e-5;

TEST(Polvane, AgreesWithTheExactFormsForOneWire) {
  struct Line {
    std::string what, input;
    double L, mu_eps, bound;
  };
  // The wire pair is 0.02 m apart, since (0.012, 0.016) is that far from the reference at the
  // origin, so half the distance over the radius is 0.01 / (10 * mil). The plane case has MUR = 3,
  // which turns the factor 2e-7 into 6e-7.
  const std::vector<Line> lines = {
      {"coaxial", "1|3|2.1|1|100|1|10|0|0", 2e-7 * log(10), 2.1, 1e-5},
      {"wire over a plane", "1|2|1|3|0|1|10|0.01|0", 6e-7 * acosh(0.01 / (10 * mil)), 3, 1e-4},
      {"wire pair", "1|1|1|1|10|1|10|0.012|0.016", 4e-7 * acosh(0.01 / (10 * mil)), 1, 1e-4}};
  for (const auto& [what, input, L, mu_eps, bound] : lines) {
    const std::string pul = pul_of("polvane", input);
    Accuracy accuracy{"POLVANE, " + what + ": L and C", bound};
    accuracy.compare(pul_entry(pul, "L", 1, 1), L);
    accuracy.compare(pul_entry(pul, "C", 1, 1), mu_eps / (light_speed * light_speed * L));
  }
}

TEST(Polvane, MutualInductanceOfEachReference) {
  // The plane case takes the distance to the image, sqrt(0.04^2 + 0.03^2) = 0.05, over the
  // distance between the wires, 0.04. The two shield cases swap a centred wire with one at 50 of
  // 100 mils, so a zero radius occurs in either place.
  const std::vector<std::pair<std::string, double>> cases = {
      {"2|1|1|1|10|1|10|0.03|0|2|10|0|0.04", 2e-7 * log(0.03 * 0.04 / (0.05 * 10 * mil))},
      {"2|2|1|1|0|1|10|0.015|0|2|10|0.015|0.04", 2e-7 * log(0.05 / 0.04)},
      {"2|3|1|1|100|1|10|0|0|2|10|50|70", 2e-7 * log(2)},
      {"2|3|1|1|100|1|10|50|70|2|10|0|0", 2e-7 * log(2)}};
  for (const auto& [input, L] : cases) {
    EXPECT_NEAR(pul_entry(pul_of("polvane", input), "L", 1, 2) / L, 1, 1e-5) << input;
  }
}

TEST(Polvane, EchoesEachReferenceInItsOwnLayout) {
  // Wire 2 is given first but listed second, and 1000.0 does not fit the five-character field,
  // which is filled with asterisks.
  EXPECT_TRUE(
      pul_of("polvane", "2|1|1000|1|12|2|10|0|0.04|1|11|0.03|0")
          .ends_with("HOMOGENEOUS MEDIUM=*****\r\n"
                     "RELATIVE PERMEABILITY OF HOMOGENEOUS MEDIUM=  1.0\r\n"
                     "REFERENCE CONDUCTOR IS A WIRE WITH RADIUS (mils)= 1.200E+01\r\n\r\n"
                     "WIRE #  WIRE RADIUS (mils)  X COORDINATE (meters)  "
                     "Y COORDINATE (meters)\r\n"
                     "  1        1.100E+01            3.000E-02              0.000E+00\r\n"
                     "  2        1.000E+01            0.000E+00              4.000E-02\r\n"));
  // The comparison of ZANDOVER with GOSTEK needs this equality, as one side runs on two_wires and
  // the other on the deck's PUL.DAT.
  EXPECT_EQ(two_wires(), reference_deck("gostek").at("PUL.DAT"));
}

TEST(Polvane, RefusesInItsOutputFileAndAcceptsNoWires) {
  for (const char* input : {"3|1|1|1", "2|0|1|1", "2|4|1|1"}) {
    EXPECT_EQ(pul_of("polvane", input), "INPUT DATA ERROR\r\n");
  }
  const auto lines = lines_of(pul_of("polvane", "-1|3|1|1|0"));
  ASSERT_EQ(lines.size(), 7U);
  EXPECT_EQ(lines[2], "NUMBER OF WIRES= -1");
}

TEST(Polvane, EndsOnWiresThatCannotExist) {
  // The last case sets pauses: MUR = 0 makes every inductance zero, so the matrix is singular.
  expect_failures(
      "polvane",
      {{{{6, "3"}}, "is 3 but must lie in 1..2, FILE=POLVANE.IN, UNIT=5, RECORD=6", untouched},
       {{{10, "1"}}, "wire number 1 is given twice", untouched},
       {{{5, "0"}}, "RREF is 0", untouched},
       {{{7, "0"}}, "RW is 0", untouched},
       {{{12, "120"}}, "Wire 2 must lie inside the shield", untouched},
       {{{12, "40"}, {13, "0"}}, "same point", untouched},
       {{{2, "2"}, {8, "0"}}, "Wire 1 must lie above the ground plane", untouched},
       {{{2, "1"}, {8, "0"}}, "Wire 1 must not lie at the centre", untouched},
       {{{2, "1"}, {12, "40"}, {13, "0"}}, "same point", untouched},
       {{{8, "0.001"}, {12, "0.0015"}}, "IREF = 3, X is in mils", untouched},
       {{{2, "1"}, {8, "1E-4"}}, "IREF = 1, X is in metres", untouched},
       {{{1, "1"}, {2, "2"}, {8, "1E-4"}}, "overlap each other or the reference", untouched},
       {{{1, "1"}, {2, "2"}, {4, "-1"}, {8, "1E-4"}}, "IREF = 2, X is in metres", untouched},
       {{{4, "0"}}, "MUR = 0", untouched, true}});
}

TEST(Polvane, AcceptsWiresThatTouchWhateverTheSignOfMur) {
  // Two wires side by side, lying on the plane.
  for (const int MUR : {1, -1}) {
    // The height h equals the radius, 2.54E-4 m, and the spacing s is twice that, so 1e-7 * log(1
    // + (2h/s)^2) is 1e-7 * log(2).
    const std::string pul =
        pul_of("polvane", "2|2|1|" + to_text(MUR) + "|0|1|10|2.54E-4|0|2|10|2.54E-4|5.08E-4");
    EXPECT_NEAR(pul_entry(pul, "L", 1, 2) / (1e-7 * log(2)), MUR, 1e-5);
  }
}

}  // namespace
}  // namespace mtl::test

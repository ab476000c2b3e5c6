/*
 * Checks the netlists that VOSKELIN writes for a line lit by a plane wave. A one-wire netlist is
 * simulated at 10 kHz, where 1 m is a tiny part of the wavelength, and its end voltages are
 * compared with a short-line formula. The other tests cover input that the program refuses in its
 * output file and input that ends it with a report.
 */
#include <array>
#include <cmath>

#include "tests/support/checks.hpp"
#include "tests/support/ngspice.hpp"

namespace mtl::test {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr double C = 1.95889e-11;  // F/m; with L below, the wire's mode has the speed of light
constexpr double X = 0.01;
constexpr double Y = 0.02;

struct Wave {
  int IREF;
  double THETAE, THETAP, PHIP;
};

std::string one_wire_netlist(const Wave& wave) {
  // The literals here must stay equal to X, Y and C, because short_line computes its answer from
  // those constants.
  const std::string input = "2|1|" + std::to_string(wave.IREF) + "|" + to_text(wave.THETAE) + "|" +
                            to_text(wave.THETAP) + "|" + to_text(wave.PHIP) + "|1 0.01 0.02";
  return output_of("voskelin", {{"VOSKELIN.IN", file(input)},
                                {"PUL.DAT", file("1 1 5.68000E-07|1 1 1.95889E-11")}});
}

/// A short 1 m line between two resistors R. The magnetic flux through it acts as a series voltage,
/// and the electric field across it as a shunt current.
Ends short_line(const Wave& wave, double frequency, double R) {
  using Vector3 = std::array<double, 3>;
  const double e = wave.THETAE * pi / 180, t = wave.THETAP * pi / 180, p = wave.PHIP * pi / 180;
  // The line runs along z and THETAP is measured from x. E x B points along (-cos t, -sin t cos p,
  // -sin t sin p), so a negative PHIP gives a wave that travels towards +z.
  const Vector3 theta_hat = {-sin(t), cos(t) * cos(p), cos(t) * sin(p)};
  const Vector3 phi_hat = {0, -sin(p), cos(p)};
  const auto E = [&](int i) { return cos(e) * phi_hat[i] - sin(e) * theta_hat[i]; };
  const auto B = [&](int i) { return (cos(e) * theta_hat[i] + sin(e) * phi_hat[i]) / light_speed; };

  // A plane at x = 0 doubles the normal E and the tangential B, which has the effect of a spacing
  // of 2X. The fields along y then add nothing.
  const double x = wave.IREF == 2 ? 2 * X : X;
  const double y = wave.IREF == 2 ? 0 : Y;
  const Phasor j_omega{0, 2 * pi * frequency};
  const Phasor voltage = j_omega * (x * B(1) - y * B(0));
  const Phasor current = -j_omega * C * (x * E(0) + y * E(1));
  // The shunt current splits equally between the two resistors, while the series voltage divides
  // over them with opposite signs.
  return {(R * current - voltage) / 2.0, (R * current + voltage) / 2.0};
}

TEST(Voskelin, EachFormOfTheModeBlockGivesTheShortLineVoltages) {
  struct Form {
    std::string name;
    std::array<double, 3> angles;
    testing::Matcher<std::string> elements;
  };
  // The angles are THETAE, THETAP and PHIP. At PHIP = 0 the wave has no motion along the line; at
  // 90, 90, -90 it runs along the line at the mode's own speed, and a separate block replaces the
  // general one. Its R4101 is the mode's impedance, sqrt(5.68E-7 / 1.95889E-11) = 170.28 ohms.
  const std::vector<Form> forms = {
      {"oblique", {60, 50, -40}, HasSubstr("\nT5101")},
      {"broadside", {60, 50, 0}, Not(HasSubstr("\nT4101"))},
      {"in step",
       {90, 90, -90},
       HasSubstr("\r\nR4101  961  0   1.70282E+02\r\n"
                 "G101  0  981  951  0  1\r\n"
                 "L101  981  0  1\r\n"
                 "EL101  701  0  POLY(3)  (921,0)  (100,0)  (961,0)\r\n")}};

  for (const Form& form : forms) {
    Accuracy accuracy{"VOSKELIN, " + form.name + " wave: short line at 10 kHz", 0.005};
    for (const int IREF : {1, 2}) {
      const Wave wave{IREF, form.angles[0], form.angles[1], form.angles[2]};
      const Bench bench{one_wire_netlist(wave), "INC", 1, 100};
      EXPECT_THAT(bench.netlist, form.elements);
      const Ends simulated = ac_sweep(bench, 1, "lin 1 1e4 1e4").at(0).ends;
      const Ends answer = short_line(wave, 1e4, bench.R);
      accuracy.compare(simulated.near, answer.near);
      accuracy.compare(simulated.far, answer.far);
    }
  }
}

TEST(Voskelin, RefusesInItsOutputFile) {
  // NCOND = 4 means three wires besides the reference. The empty PUL.DAT shows that the refusal
  // comes before any value is needed from it.
  EXPECT_EQ(output_of("voskelin", {{"VOSKELIN.IN", "4\n1"}, {"PUL.DAT", ""}}),
            "\r\n\r\nMSIZE LESS THAN N\r\n");

  // PHIP = 180 and -180 name the same direction, yet the sign decides: the first is refused and
  // the second accepted.
  for (const char* PHIP : {"30", "180"}) {
    const std::string output = output_of("voskelin", edited_deck("voskelin", {{6, PHIP}}));
    EXPECT_EQ(lines_of(output).size(), 11U);
    EXPECT_TRUE(
        output.ends_with("\r\n\r\nPHIP IS POSITIVE.  SWAP LOADS AND MAKE PHIP NEGATIVE\r\n"));
  }
  EXPECT_THAT(output_of("voskelin", edited_deck("voskelin", {{6, "-180"}})), HasSubstr("\nT5102"));
}

TEST(Voskelin, Failures) {
  expect_failures(
      "voskelin",
      {{{{8, "3 0 0"}}, "number is 3 but must lie in 1..2, FILE=VOSKELIN.IN", untouched},
       {{{8, "1 0.01 0.02"}}, "conductor number 1 is given twice", untouched},
       {{{1, "-2147483648"}}, "NCOND is -2147483648", untouched},
       {{{1, "1"}}, "NCOND is 1", 8},
       {{{5, "1 2 -9E-11", "PUL.DAT"}}, "not positive definite", 13},
       {{{2, "0"}}, "TOTLEN must not be 0", 86}});
}

}  // namespace
}  // namespace mtl::test

/*
 * Checks YARROLD, which steps a line lit by an incident wave, against VOSKELIN's subcircuit in
 * ngspice and against its own mirror image. illuminated_wires writes the part of the input that
 * both programs read, and solve adds the cells, steps, final time, print interval, output
 * conductor and terminations. The remaining tests cover runs that end without a table and runs
 * that fail.
 */
#include "tests/support/checks.hpp"
#include "tests/support/ngspice.hpp"

namespace mtl::test {
namespace {

const std::string ten_ns_step = file("3|0 0|10E-9 1|1 1");

/// The lines that YARROLD and VOSKELIN have in common.
std::string illuminated_wires(const std::string& IREF_and_angles) {
  return "3|1|" + IREF_and_angles + "|" + two_wire_positions;
}

Table solve(const std::string& line, const std::string& field) {
  // Steps of 16 ps stay below the 16.68 ps that a wave in air needs for a 5 mm cell.
  const std::string input = line + "|200|2500|40E-9|1|2|1 1 50 50|1 2 0 0|2 2 50 50";
  return table_after(
      "VNE", output_of("yarrold",
                       {{"YARROLD.IN", file(input)}, {"PUL.DAT", two_wires()}, {"E0.IN", field}}));
}

TEST(Yarrold, AgreesWithTheSubcircuitForAnObliqueWave) {
  Accuracy accuracy{"YARROLD against INC in ngspice, both references", 0.005};
  for (const char* wave : {"1|60|50|-40", "2|60|50|-40"}) {
    const std::string line = illuminated_wires(wave);
    const Bench bench{
        output_of("voskelin", {{"VOSKELIN.IN", file(line)}, {"PUL.DAT", two_wires()}}), "INC", 2};
    // The edge and final time must match ten_ns_step and the 40E-9 in solve. The source drives the
    // field port, so it stands for E0(t).
    const Table simulated = step_response(bench, 2, 10e-9, 40e-9);
    const Table stepped = solve(line, ten_ns_step);
    accuracy.record(difference_over_peak(stepped, simulated, 1));
    accuracy.record(difference_over_peak(stepped, simulated, 2));
  }
}

TEST(Yarrold, AWaveFromTheFarEndSwapsTheEnds) {
  // This wave passes the line in 3.33564 ns, so the mirrored one is started that much later.
  const Table forward = solve(illuminated_wires("2|90|90|-90"), ten_ns_step);
  // The delay is 1 m over the speed of light. Both points of the edge move by it, so the rise
  // still takes 10 ns.
  const Table backward =
      solve(illuminated_wires("2|90|90|90"), file("3|3.33564E-9 0|13.33564E-9 1|1 1"));
  Table swapped;
  for (const Row& row : backward) {
    // Seen from the other end, near and far change places while the time stays in front.
    swapped.push_back({row[0], row[2], row[1]});
  }
  EXPECT_LT(difference_over_peak(forward, swapped, 1), 1e-3);
  EXPECT_LT(difference_over_peak(forward, swapped, 2), 1e-3);
}

TEST(Yarrold, EndsWithoutATableForTooManyCellsOrNoSteps) {
  // One cell above the limit: the failure cases below still use 200. The run counts as successful.
  EXPECT_THAT(output_of("yarrold", edited_deck("yarrold", {{9, "201"}})),
              testing::EndsWith("NDZ EXCEEDS THE MAXIMUM\r\n\r\n\r\n\r\n"));
  // Two points at time 0 would be an error if the field were evaluated, so success shows that a
  // negative step count ends the run first.
  EXPECT_THAT(output_of("yarrold", edited_deck("yarrold", {{10, "-1"}, {3, "0 1", "E0.IN"}})),
              testing::EndsWith("E0(t)\r\n"));
}

TEST(Yarrold, Failures) {
  // In E0.IN a count of 4 asks for five records in all, and the report names the fifth. Zeros for
  // entries 1 1 and 1 2 clear the first row of L, which makes it singular.
  expect_failures("yarrold",
                  {{{{1, "4"}}, "NCOND is 4 but must lie in 2..3", untouched},
                   {{{8, "1 0.01 0.02"}}, "conductor number 1 is given twice", untouched},
                   {{{10, "0"}}, "NDT must not be 0", untouched},
                   {{{13, "3"}}, "IOUT is 3", untouched},
                   {{{2, "0"}}, "TOTLEN must not be 0", 19},
                   {{{1, "4", "E0.IN"}}, "FILE=E0.IN, UNIT=3, RECORD=5, COLUMN=0", 35},
                   {{{11, "0"}}, "TFINAL is 0", 37},
                   {{{3, "0 1", "E0.IN"}}, "points 1 and 2 have the same time", 37},
                   {{{1, "1 1 0", "PUL.DAT"}, {2, "1 2 0", "PUL.DAT"}}, "L is singular", 37, true},
                   {{{9, "200"}, {12, "1000"}}, "time step longer than a wave needs", 38}});
}

}  // namespace
}  // namespace mtl::test

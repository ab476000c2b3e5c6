/*
 * Compares the lumped SPICE models of MIRTALON and KOBRINE with ZANDOVER's exact line model, and
 * checks what the two programs write for few conductors or bad input. For a comparison, each
 * program turns its edited deck into a netlist, and one AC point at 100 kHz gives the near-end and
 * far-end crosstalk.
 */
#include "tests/support/checks.hpp"
#include "tests/support/ngspice.hpp"

namespace mtl::test {
namespace {

/// The reference decks of the three programs all describe the same two lands, 0.25 m long; `edits`
/// may change that.
Ends crosstalk_at_100_kHz(const std::string& program, const std::string& subcircuit,
                          const std::vector<Edit>& edits) {
  const Bench bench{output_of(program, edited_deck(program, edits)), subcircuit, 2};
  return ac_sweep(bench, 2, "lin 1 1e5 1e5").at(0).ends;
}

TEST(LumpedModels, AgreeWithTheExactModelOnAShortLine) {
  const auto expect_agreement = [](const char* program, const char* subcircuit, double bound,
                                   const std::vector<Edit>& edits) {
    // The edits go to both programs, so the exact and the lumped model describe the same line.
    const Ends exact = crosstalk_at_100_kHz("zandover", "MTL", edits);
    const Ends lumped = crosstalk_at_100_kHz(program, subcircuit, edits);
    Accuracy accuracy{subcircuit + std::string{" against MTL at 100 kHz"}, bound};
    accuracy.compare(lumped.near, exact.near);
    accuracy.compare(lumped.far, exact.far);
  };
  // Records 3 and 6 of PUL.DAT hold L and C of the second land; changing them removes the symmetry
  // between the lands.
  const std::vector<Edit> unequal_lands = {{3, "2 2 7E-7", "PUL.DAT"}, {6, "2 2 5E-11", "PUL.DAT"}};
  expect_agreement("mirtalon", "LPI", 1e-4, unequal_lands);
  expect_agreement("kobrine", "LC", 0.005, {});
}

TEST(Mirtalon, WritesNoCouplingForFewerThanTwoConductors) {
  const auto lines = [](const char* input) {
    return lines_of(output_of("mirtalon", {{"MIRTALON.IN", input}, {"PUL.DAT", fifty_ohm_line}}));
  };
  EXPECT_EQ(lines("1\n1").size(), 6U);
  const auto one = lines("2\n2");
  ASSERT_EQ(one.size(), 13U);
  // The line has 50 ohms and 5 ns/m, hence 2.5E-7 H/m and 1E-10 F/m. Over 2 m that is 5E-7 H, and
  // C201 carries half of 2E-10 F.
  EXPECT_EQ(one[9], "L101  101  201    5.00000E-07");
  EXPECT_EQ(one[11], "C201  201  0    1.00000E-10");
}

TEST(Mirtalon, Failures) {
  expect_failures("mirtalon", {{{{1, "4"}}, "NCOND is 4 but must lie in 1..3", untouched},
                               {{{1, "1 1 0", "PUL.DAT"}}, "not positive definite", 21},
                               {{{1, "1 1 -1E-7", "PUL.DAT"}}, "not positive definite", 21}});
}

TEST(Kobrine, Failures) {
  // Each 1E30 can be read, but their product, 1E60, exceeds the single-precision limit of about
  // 3.4E38.
  expect_failures("kobrine", {{{{3, "pF"}}, "FILE=KOBRINE.IN, UNIT=5, RECORD=3", untouched},
                              {{{1, "1E30"}, {3, "1E30"}}, "CM times TOTLEN", 5}});
}

}  // namespace
}  // namespace mtl::test

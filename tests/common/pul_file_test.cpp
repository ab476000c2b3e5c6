#include "common/line/pul_file.hpp"

#include "tests/support/checks.hpp"
#include "tests/support/table.hpp"

namespace mtl::test {
namespace {

PerUnitLength read(const std::string& text, int N) {
  const Folder folder{{{"PUL.DAT", text}}};
  InputFile pul{7, folder.path("PUL.DAT")};
  return read_pul(pul, N);
}

TEST(PulFile, EveryReaderTakesRecordsInAnyOrderAndFromEitherTriangle) {
  const auto output = [](const std::string& program, const std::string& records) {
    Files deck = reference_deck(program);
    deck["PUL.DAT"] = file(records);
    return output_of(program, deck);
  };
  const std::string in_order = "1 1 5E-7|1 2 1E-7|2 2 6E-7|1 1 7E-11|1 2 -2E-11|2 2 8E-11";
  const std::string by_hand = "1 1 5E-7|2 1 1E-7|2 2 6E-7|2 2 8E-11|1 1 7E-11|1 2 -2E-11";

  for (const char* program : {"zandover", "voskelin", "mirtalon"}) {
    EXPECT_EQ(output(program, by_hand), output(program, in_order)) << program;
  }
  for (const char* program : {"hembriko", "yarrold", "gostek", "vezadozi"}) {
    const std::string text = output(program, by_hand);
    EXPECT_THAT(text, testing::HasSubstr("L( 2, 1)= 1.00000E-07")) << program;
    EXPECT_EQ(table_after("VNE", text), table_after("VNE", output(program, in_order))) << program;
  }
}

TEST(PulFile, EveryDiagonalEntryNeedsARecord) {
  EXPECT_THAT([] { read(file("1 1 7|1 2 5|2 1 5|2 2 8|1 1 3|1 2 -1|2 1 -1|2 2 4"), 2); },
              FailsWith("No record gives diagonal entry 2 of L"));
}

TEST(PulFile, AFileForAnotherNumberOfConductorsPointsAtNcond) {
  for (int lands = 1; lands <= 4; ++lands) {
    const std::string text = pul_of("tavro", std::to_string(lands) + "|2|10|10|20|4.7");
    for (int N = 1; N <= 4; ++N) {
      if (N == lands) continue;
      EXPECT_THAT([&] { read(text, N); }, FailsWith("NCOND is " + std::to_string(N + 1)))
          << lands << " lands";
    }
  }
  EXPECT_THAT([] { read(two_wires(), 3); }, FailsWith("NCOND is 4"));
  EXPECT_THAT([] { read(pul_of("polvane", "1|2|1|1|0|1|16|0.02|0"), 2); }, FailsWith("NCOND is 3"));
}

}  // namespace
}  // namespace mtl::test

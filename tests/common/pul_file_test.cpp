#include "common/line/pul_file.hpp"

#include "tests/support/checks.hpp"

namespace mtl::test {
namespace {

PerUnitLength read(const std::string& text, int N, Mirror mirror) {
  const Folder folder{{{"PUL.DAT", text}}};
  InputFile pul{7, folder.path("PUL.DAT")};
  return read_pul(pul, N, mirror);
}

TEST(PulFile, TheTwoMirrorsDifferOnReorderedRecords) {
  const std::string text = file("1 2 5|1 1 7|2 2 8|1 1 1|2 1 2|2 2 3");

  const auto named = read(text, 2, Mirror::named_entry);
  EXPECT_EQ(named.L(2, 1), 5);
  EXPECT_EQ(named.C(1, 2), 2);
  EXPECT_EQ(named.C(2, 1), 2);

  const auto expected = read(text, 2, Mirror::expected_entry);
  EXPECT_EQ(expected.L(2, 1), 5);
  EXPECT_EQ(expected.C(1, 2), 0);
  EXPECT_EQ(expected.C(2, 1), 0);
}

TEST(PulFile, AFileForAnotherNumberOfConductorsPointsAtNcond) {
  for (int lands = 1; lands <= 4; ++lands) {
    const std::string text = pul_of("tavro", std::to_string(lands) + "|2|10|10|20|4.7");
    for (int N = 1; N <= 4; ++N) {
      if (N == lands) continue;
      EXPECT_THAT([&] { read(text, N, Mirror::named_entry); },
                  FailsWith("NCOND is " + std::to_string(N + 1)))
          << lands << " lands";
    }
  }
  EXPECT_THAT([] { read(two_wires(), 3, Mirror::named_entry); }, FailsWith("NCOND is 4"));
  EXPECT_THAT([] { read(pul_of("polvane", "1|2|1|1|0|1|16|0.02|0"), 2, Mirror::named_entry); },
              FailsWith("NCOND is 3"));
}

}  // namespace
}  // namespace mtl::test

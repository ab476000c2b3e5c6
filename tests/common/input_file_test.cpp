#include "common/io/input_file.hpp"

#include <array>
#include <climits>

#include "tests/support/checks.hpp"

namespace mtl::test {
namespace {

constexpr double kept = -77;  // what every variable holds before a read

/// A read of three values and then a read of one.
std::array<double, 4> two_reads(const std::string& text) {
  const Folder folder{{{"X.IN", text}}};
  InputFile in{5, folder.path("X.IN")};
  Real a = kept, b = kept, c = kept, d = kept;
  in.read(a, b, c);
  in.read(d);
  return {a, b, c, d};
}

int integer_in(const std::string& text) {
  const Folder folder{{{"X.IN", text}}};
  return InputFile{5, folder.path("X.IN")}.read_integer();
}

TEST(InputFile, FindsTheValuesOfEachRead) {
  const std::vector<std::pair<std::string, std::array<double, 4>>> cases = {
      {"1 2 3 9 remark\n4", {1, 2, 3, 4}},
      {"1\t2 , 3,9\r\n4\r\n", {1, 2, 3, 4}},
      {"1 2 3 remark\r4\r", {1, 2, 3, 4}},
      {"\n1\n\n,\n2,\n3\n\n4\x1a", {1, 2, 3, 4}},
      {",2,,9\n,", {kept, 2, kept, kept}},
      {"1,\n,3\n4", {1, kept, 3, 4}},
      {"1/ 2 3\n/", {1, kept, kept, kept}},
      {"1 5*2\n4", {1, 2, 2, 4}},
      {"2*,3\n99999999999*4", {kept, kept, 3, 4}},
      {"1 2 3,\n,4", {1, 2, 3, kept}},
      {"+1.5D1 -.25e+1 5.-1\n2+2", {15, -2.5, 0.5, 200}},
      {"1E-60 0E99999999999999999999 1.5d0\n" + std::string(29, '0') + "4.", {0, 0, 1.5, 4}},
      {"1 2 3 " + std::string(5'000'000, 'x') + "\n4", {1, 2, 3, 4}},
  };
  for (const auto& [text, values] : cases) {
    EXPECT_EQ(two_reads(text), values) << text.substr(0, 80);
  }
}

TEST(InputFile, SaysWhatItCannotReadAndWhere) {
  const std::vector<std::array<std::string, 3>> cases = {
      {"1 2 3\n", "ends before", "RECORD=2, COLUMN=0"},
      {"1 2", "ends before", "RECORD=2, COLUMN=0"},
      {"1\r\n2 3.0x", "\"3.0x\" as a number: unexpected character", "RECORD=2, COLUMN=6"},
      {"1 2 \x1a\n", "\"?\"", "RECORD=1, COLUMN=5"},
      {"-.", "mantissa has no digits", "COLUMN=3"},
      {"1E+ 2", "exponent has no digits", "COLUMN=4"},
      {"0*5", "repeat count", "RECORD=1"},
      {"-" + std::string(30, '1'), "mantissa has more than 30", "RECORD=1"},
      {"1E+" + std::string(30, '0'), "exponent has more than 30", "RECORD=1"},
      {std::string(5'000'000, '1'), "more than 30", "RECORD=1"},
      {"3.5E38", "too large", "RECORD=1"},
  };
  for (const auto& test : cases) {
    EXPECT_THAT([&] { two_reads(test[0]); },
                testing::AllOf(FailsWith(test[1]), FailsWith(test[2])));
  }
}

TEST(InputFile, TruncatesIntegersTowardZero) {
  EXPECT_EQ(integer_in("2.9"), 2);
  EXPECT_EQ(integer_in("-2.9"), -2);
  EXPECT_EQ(integer_in("1.25E2"), 125);
  EXPECT_EQ(integer_in("0.99999999999999999999999"), 0);
  EXPECT_EQ(integer_in("2147483647.9"), INT_MAX);
  EXPECT_EQ(integer_in("-2147483648"), INT_MIN);
  EXPECT_THAT([] { integer_in("2147483648"); }, FailsWith("too large"));
  EXPECT_THAT([] { integer_in("1E999"); }, FailsWith("too large"));
}

TEST(InputFile, ReadsAListToItsEnd) {
  const Folder folder{{{"X.IN", "1 9\r\n\r\n2\r\n  \r\n\x1a"}}};
  InputFile in{3, folder.path("X.IN")};
  std::vector<double> values;
  for (Real value; in.read_unless_at_end(value);) {
    values.push_back(value);
  }
  EXPECT_THAT(values, testing::ElementsAre(1, 2));
}

}  // namespace
}  // namespace mtl::test

/*
 * Feeds random words and files to the input reader. Words are judged by a regular expression that
 * serves as an independent grammar, and files must give finite numbers until a fatal error names a
 * record.
 */
#include <cmath>
#include <regex>

#include "common/io/input_file.hpp"
#include "tests/suite/dice.hpp"
#include "tests/support/checks.hpp"

namespace mtl::test {
namespace {

std::string random_text(Dice& dice, const std::string& alphabet, std::size_t max_length) {
  std::string text;
  for (std::size_t length = 1 + dice.below(max_length); length > 0; --length) {
    // A character repeated in the alphabet is drawn more often, and about one in a hundred is a
    // random byte instead.
    text += dice.below(100) == 0 ? dice.byte() : dice.one_of(alphabet);
  }
  return text;
}

TEST(ReaderFuzz, AWordIsANumberExactlyWhenTheGrammarSaysSo) {
  const std::regex grammar{
      R"((?:0*[1-9]\d*\*)?([+-]?(?:\d+\.?\d*|\.\d+))(?:[EeDd]([+-]?\d+)|([+-]\d+))?)"};
  const std::regex nulls{R"(0*[1-9]\d*\*)"};
  Dice dice;
  for (int count = case_count(20'000); count > 0; --count) {
    const std::string word = random_text(dice, "0011223456789..+-EedD*", 9);
    std::smatch pieces;
    if (std::regex_match(word, pieces, grammar)) {
      // At most one of the two exponent groups is filled: 1.5D3 becomes 1.5e3, and so does 1.5+3.
      // With neither, the text ends in a bare e, which strtof ignores.
      const std::string c_text = pieces.str(1) + "e" + pieces.str(2) + pieces.str(3);
      const double value = std::strtof(c_text.c_str(), nullptr);
      // A number too large for single precision must have no real value, so both sides become
      // HUGE_VAL.
      ASSERT_EQ(parse_item(word).value->to_real().value_or(HUGE_VAL),
                std::isfinite(value) ? value : HUGE_VAL)
          << word;
    } else if (std::regex_match(word, nulls)) {
      ASSERT_FALSE(parse_item(word).value) << word;
    } else {
      ASSERT_THROW(parse_item(word), SyntaxError) << word;
    }
  }
}

TEST(ReaderFuzz, AnyFileGivesFiniteValuesAndThenAFatalError) {
  Dice dice;
  for (int count = case_count(2'000); count > 0; --count) {
    const std::string text = random_text(dice, "0123456789123456789    ,,\n\n\r\t/*.-E\x1a", 200);
    const Folder folder{{{"X.IN", text}}};
    InputFile in{1, folder.path("X.IN")};
    const auto read_more_lines_than_it_has = [&] {
      int integer = 0;
      Real real;
      // One read more than the text has characters must run past its last record. A value that is
      // not finite stops the loop without an error, which fails the assertion below.
      for (std::size_t line = 0; line <= text.size() && std::isfinite(double{real}); ++line) {
        in.read(integer, real);
      }
    };
    ASSERT_THAT(read_more_lines_than_it_has, FailsWith("RECORD=")) << text;
  }
}

}  // namespace
}  // namespace mtl::test

/*
 * Damages reference decks at random and checks that each program ends either with a complete,
 * finite output or with a well-formed report. mutated_deck applies the faults and asks
 * steps_asked, which reads the deck with the program's own reader, whether the run would take too
 * long; such a deck is thrown away and another is drawn. The dice start from the same seed in each
 * test, so a failure can be repeated.
 */
#include <utility>

#include "common/math/arithmetic.hpp"
#include "frequency/parvento/input.hpp"
#include "tests/suite/dice.hpp"
#include "tests/support/checks.hpp"
#include "timedomain/gostek/input.hpp"
#include "timedomain/hembriko/input.hpp"
#include "timedomain/yarrold/input.hpp"

namespace mtl::test {
namespace {

// Among these are the limits of 32-bit integers, reals too large or too small for single
// precision, and the separators, the slash and the repeat counts of list-directed input.
const std::vector<std::string> odd_values = {
    "0",       "-0",    "1",     "-1",    "2",          "3",           "11",     "150",
    "301",     "65536", "1E9",   "-1E9",  "2147483647", "-2147483648", "1E19",   "3.4E38",
    "-3.4E38", "1E39",  "1E-10", "1E-20", "1E-38",      "1E-45",       "-1E-45", "90",
    "180",     "",      ",",     "/",     "3*",         "9*1",         "NaN",    "Inf"};

/// Changes a file in one place, most often by giving a number an odd value.
void mutate(std::string& text, Dice& dice) {
  // An empty text has no place to choose, and below(0) would divide by zero.
  if (text.empty()) return;
  const std::size_t place = dice.below(text.size());
  const auto span_around = [&](const char* separators) {
    // With no separator before the place, npos + 1 wraps to 0, the start of the text. With none
    // after it the length is huge, and the string functions cut it at the end. In \"10 20\\n\",
    // place 4 gives start 3 and length 2, the word 20.
    const std::size_t start = text.find_last_of(separators, place) + 1;
    return std::pair{start, text.find_first_of(separators, start) - start};
  };
  const auto [word, word_length] = span_around(" \r\n");
  const auto [line, line_length] = span_around("\n");

  // Thirteen of the twenty outcomes reach the default case, two insert a minus sign, and the
  // others have one each.
  switch (dice.below(20)) {
    case 0:
      text.resize(place);
      break;
    case 1:
      text[place] = dice.byte();
      break;
    case 2:
      // The line break stays, so this leaves an empty record instead of moving the later ones up.
      text.erase(line, line_length);
      break;
    case 3:
      text.insert(line, text.substr(line, line_length) + "\n");
      break;
    case 4:
      // One mutation in 200 gets here and makes a record or a file of enormous size.
      if (dice.below(10) == 0) text.insert(place, 4'000'000, dice.one_of(std::as_const(text)));
      break;
    case 5:
    case 6:
      text.insert(word, "-");
      break;
    default:
      text.replace(word, word_length, dice.one_of(odd_values));
  }
}

/// The number of time steps that a deck asks for, as its program reads it.
double steps_asked(const std::string& program, const Files& deck) {
  const Folder folder{deck};
  const auto open = [&](const std::string& name) { return InputFile{1, folder.path(name)}; };
  // This process reads one deck after another, so errors noted during an earlier one must not
  // count against this one.
  clear_arithmetic_errors();
  try {
    InputFile in = open(input_name(program));
    if (program == "parvento") {
      InputFile table = open("MTLFREQ.DAT");
      return parvento::read_problem(in, table).NTIME;
    }
    // The remaining programs have no time steps, and 0 lets their decks pass as short.
    if (program != "hembriko" && program != "yarrold" && program != "gostek") return 0;
    InputFile pul = open("PUL.DAT");
    InputFile waveform = open(program == "yarrold" ? "E0.IN" : "VSVL.IN");
    OutputFile echo{4, folder.path("echo")};
    if (program == "hembriko") return hembriko::read_problem(in, pul, waveform, echo).grid.NDT;
    if (program == "yarrold") return yarrold::read_problem(in, pul, waveform, echo).grid.NDT;
    const gostek::Problem problem = gostek::read_problem(in, pul, waveform, echo);
    // The factor 1.0 makes this a product of doubles; 65536 * 65536 would overflow a 32-bit
    // integer.
    return 1.0 * problem.NTD * problem.NPD;
  } catch (const FatalError&) {
    // An unreadable deck counts as short and is kept, because the program itself must then report
    // the fault.
    return 0;
  }
}

/// A deck with one to three faults that does not ask for a long job.
Files mutated_deck(const std::string& program, Dice& dice) {
  constexpr double long_job = 10'000;
  Files deck;
  do {
    deck = reference_deck(program);
    for (std::size_t faults = 1 + dice.below(3); faults > 0; --faults) {
      // Half of the faults go to the main input file; the other half fall on any file of the deck,
      // that one included.
      mutate(dice.below(2) == 0 ? deck[input_name(program)] : dice.one_of(deck).second, dice);
    }
  } while (steps_asked(program, deck) > long_job);
  return deck;
}

class MutatedDecks : public testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(, MutatedDecks, testing::ValuesIn(all_programs),
                         [](const auto& test) { return test.param; });

TEST_P(MutatedDecks, EndInAResultOrAReport) {
  using testing::ContainsRegex;
  using testing::Not;
  Dice dice;
  for (int count = case_count(150); count > 0 && !HasFailure(); --count) {
    const Files deck = mutated_deck(GetParam(), dice);
    const Outcome outcome = run(GetParam(), deck);
    // The trace is cut because a deck can hold millions of inserted characters.
    SCOPED_TRACE(testing::PrintToString(deck).substr(0, 4000));

    EXPECT_THAT(outcome.output, Not(ContainsRegex("nan|NaN|inf|Inf")));
    if (outcome.status == 0) {
      EXPECT_EQ(outcome.standard_output + outcome.standard_error, "");
      EXPECT_THAT(outcome.output, testing::EndsWith("\r\n"));
    } else {
      EXPECT_EQ(outcome.status, 4) << outcome.standard_error;
      // A report is a line break, lines of at most 80 characters, and a last line that begins with
      // In.
      EXPECT_THAT(outcome.standard_error, testing::MatchesRegex("\n([^\n]{1,80}\n)+In [^\n]+\n"));
    }
  }
}

}  // namespace
}  // namespace mtl::test

/*
 * Runs the same checks on each program in all_programs: the reference output must come back
 * exactly, and a missing input file or an unusable output file must end the run with status 4 and
 * name the file. Two further tests fix the layout of the fatal report and the pause before the
 * program ends.
 */
#include <utility>

#include "tests/support/checks.hpp"

namespace mtl::test {
namespace {

using testing::HasSubstr;

class EveryProgram : public testing::TestWithParam<std::string> {
 protected:
  // This member must stay ahead of `expected`, whose initializer uses it.
  const std::string& program = GetParam();
  const std::string expected =
      read_file(SOURCE_DIR "/tests/reference/" + program + "/expected.txt");
};

INSTANTIATE_TEST_SUITE_P(, EveryProgram, testing::ValuesIn(all_programs),
                         [](const auto& test) { return test.param; });

TEST_P(EveryProgram, WritesItsReferenceOutputWhateverEndsTheInputLines) {
  for (const char* line_end : {"\r\n", " remark\n", "\r"}) {
    Files deck = reference_deck(program);
    for (auto& [name, text] : deck) {
      // The exchange empties the text while handing over its old lines, so the loop can build it
      // anew with another line end.
      for (const std::string& line : lines_of(std::exchange(text, ""))) {
        text += line + line_end;
      }
    }
    // The old file is longer than the new output, so a program that did not truncate it would
    // leave a tail behind.
    deck[output_name(program)] = expected + "an earlier, longer output";
    EXPECT_EQ(output_of(program, deck), expected);
  }
}

TEST_P(EveryProgram, ReportsAMissingInputFile) {
  for (const auto& [name, text] : reference_deck(program)) {
    Files deck = reference_deck(program);
    deck.erase(name);
    deck[output_name(program)] = "earlier";
    const Outcome outcome = run(program, deck);
    EXPECT_EQ(outcome.status, 4);
    EXPECT_THAT(unwrapped(outcome.standard_error), HasSubstr(", FILE=" + name + ", UNIT="));
    // The earlier output survives because a missing input file is found before the output file is
    // overwritten.
    EXPECT_EQ(outcome.output, "earlier");
  }
}

TEST_P(EveryProgram, ReportsAnOutputFileThatItCannotOpenOrWrite) {
  // /dev/full can be opened but fails each write, while / is a directory and cannot be opened for
  // writing.
  for (const char* target : {"/dev/full", "/"}) {
    const Folder folder{reference_deck(program)};
    std::filesystem::create_symlink(target, folder.path(output_name(program)));
    const Exit exit = folder.execute({program});
    EXPECT_EQ(exit.status, 4);
    EXPECT_THAT(exit.standard_error, HasSubstr("FILE=" + output_name(program)));
  }
}

TEST(FatalReport, BeginsWithALineBreakAndIsWrapped) {
  // After two spaces the 8 is in column 3, so the first character that does not fit, the m, is in
  // column 4.
  EXPECT_EQ(run("tavro", edited_deck("tavro", {{3, "  8mils"}})).standard_error,
            "\nCannot read \"8mils\" as a number: unexpected character, FILE=TAVRO.IN, UNIT=5,\n"
            "RECORD=3, COLUMN=4\n"
            "In READ, called from TAVRO\n");
}

TEST(FatalReport, ThePauseTakesOneLineOfStandardInput) {
  // MUR = 0 gives a singular matrix, the failure that pauses. Descriptor 3 holds both ends of the
  // pipe, so the program does not meet an end of file.
  const Folder folder{edited_deck("polvane", {{4, "0"}})};
  // The program's input stays open, so only the line's end lets it go on.
  const Exit exit =
      folder.execute({"sh", "-c", "mkfifo in; exec 3<>in; echo enter >&3; polvane <&3"});
  EXPECT_EQ(exit.status, 4);
  EXPECT_EQ(exit.standard_output, "\n\rPress Enter to Continue.");
}

}  // namespace
}  // namespace mtl::test

/*
 * Builds decks as maps from file name to text, runs a program on one in a temporary folder and
 * hands back its output file. Decks come from tests/reference, with or without edits, or from
 * short strings. run reports any exit status, while output_of throws unless the run was successful
 * and silent, so its result can go straight into another program's deck.
 */
#include "tests/support/deck.hpp"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

namespace mtl::test {
namespace {

std::string upper_case(std::string text) {
  for (char& c : text) {
    c = static_cast<char>(std::toupper(c));
  }
  return text;
}

}  // namespace

std::string input_name(const std::string& program) { return upper_case(program) + ".IN"; }

std::string output_name(const std::string& program) {
  const bool writes_pul = program == "tavro" || program == "quendira" || program == "polvane";
  return writes_pul ? "PUL.DAT" : upper_case(program) + ".OUT";
}

std::string file(std::string lines) {
  std::ranges::replace(lines, '|', '\n');
  return lines + '\n';
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream{text};
  for (std::string line; std::getline(stream, line);) {
    // getline removes only the LF, so the CR of a CR LF ending is still there.
    if (line.ends_with('\r')) line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

Files reference_deck(const std::string& program) {
  Files deck = read_folder(SOURCE_DIR "/tests/reference/" + program);
  deck.erase("expected.txt");
  return deck;
}

Files edited_deck(const std::string& program, const std::vector<Edit>& edits) {
  Files deck = reference_deck(program);
  for (const Edit& edit : edits) {
    std::string& text = deck.at(edit.file.empty() ? input_name(program) : edit.file);
    auto lines = lines_of(text);
    // Each edit works on the text the one before it left, so a '|' in an earlier edit of the same
    // file shifts the lines after it. at() throws for a line the file does not have.
    lines.at(edit.line - 1) = edit.text;
    text.clear();
    for (const std::string& line : lines) {
      text += file(line);
    }
  }
  return deck;
}

Outcome run(const std::string& program, const Files& deck) {
  const Folder folder{deck};
  // Braces evaluate from left to right, so the program has ended before its output file is read.
  // The folder is removed on return.
  return {folder.execute({PROGRAM_DIR "/" + program}), folder.read(output_name(program))};
}

std::string output_of(const std::string& program, const Files& deck) {
  const Outcome outcome = run(program, deck);
  const std::string console = outcome.standard_output + outcome.standard_error;
  if (outcome.status != 0 || !console.empty()) {
    throw std::runtime_error{program + " ended with " + std::to_string(outcome.status) + console};
  }
  return outcome.output;
}

std::string pul_of(const std::string& program, const std::string& lines) {
  return output_of(program, {{input_name(program), file(lines)}});
}

std::string two_lands() { return pul_of("tavro", "2|10|10|10|20|4.7"); }

std::string two_wires() { return pul_of("polvane", "2|2|1|1|0|1|16|0.02|0|2|16|0.03|0.01"); }

}  // namespace mtl::test

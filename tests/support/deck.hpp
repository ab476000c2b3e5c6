// Decks, that is a program's input files, and runs of a program on them.
#pragma once

#include <string>
#include <vector>

#include "tests/support/folder.hpp"

namespace mtl::test {

inline const std::vector<std::string> all_programs = {
    "tavro",   "quendira", "polvane", "zandover", "voskelin", "mirtalon",
    "kobrine", "hembriko", "yarrold", "gostek",   "vezadozi", "parvento"};

/// "TAVRO.IN" for "tavro".
std::string input_name(const std::string& program);
std::string output_name(const std::string& program);

/// A file's text from its lines with '|' between them.
std::string file(std::string lines);

/// The lines of a text, without their LF or CR LF.
std::vector<std::string> lines_of(const std::string& text);

/// The small, sound deck in tests/reference/.
Files reference_deck(const std::string& program);

/// Replaces line `line` (from 1) of `file`, by default the program's own parameter file, with
/// `text`, in which '|' starts a new line.
struct Edit {
  int line;
  std::string text;
  std::string file = {};
};

Files edited_deck(const std::string& program, const std::vector<Edit>& edits);

struct Outcome : Exit {
  std::string output;  ///< the program's output file
};

Outcome run(const std::string& program, const Files& deck);

/// The output file of a run that must succeed in silence.
std::string output_of(const std::string& program, const Files& deck);

/// The PUL.DAT that a parameter program makes of the given lines.
std::string pul_of(const std::string& program, const std::string& lines);

/// PUL.DAT of two 10-mil lands, 10 mils apart on a 20-mil board.
std::string two_lands();

/// PUL.DAT of two wires in air over a ground plane, and their position lines.
std::string two_wires();
inline const std::string two_wire_positions = "1 0.02 0|2 0.03 0.01";

/// The loss lines of two conductors and a reference without losses.
inline const std::string lossless_pair = "0|0|1 0|1 0|2 0|2 0";

/// PUL.DAT of a 50-ohm line with a delay of 5 ns per metre.
inline const std::string fifty_ohm_line = "1 1 2.5E-7\n1 1 1E-10\n";

}  // namespace mtl::test

/*
 * Runs the script of each example in a folder of its own and compares one printed figure with the
 * value listed here, within 0.1 percent. A second test shortens the line in two examples and
 * checks that the SPICE simulation and YARROLD's time stepping still agree.
 */
#include <regex>
#include <stdexcept>

#include "tests/support/checks.hpp"

namespace mtl::test {
namespace {

/// An example, and a figure that it shows after a label, as examples/README.md quotes it.
struct Example {
  std::string program;
  // A regular expression, not plain text: \"near_end =\" matches as it stands, but \" +=\" means
  // one or more spaces before the sign, and a literal plus needs a backslash.
  std::string label;
  double figure;
};

const std::vector<Example> examples = {
    {"tavro", "Impedance:", 51.37},
    {"quendira", "Differential impedance:", 102.52},
    {"polvane", "1    1", 9.17859e-7},
    {"zandover", "near_end_peak +=", 0.02323},
    {"voskelin", "near_end_peak +=", -0.6631},
    {"mirtalon", "near_end =", 3.5725e-5},
    {"kobrine", "near_end =", 3.5725e-5},
    {"hembriko", "near end:", 22.99},
    {"yarrold", "near end:", -661.12},
    {"gostek", "3.83599E-08", 4.76676},
    {"vezadozi", "1.000E\\+08", 2.050e-2},
    {"parvento", "crosstalk:", 23.03},
};

class Examples : public testing::TestWithParam<Example> {};

// The program's name becomes the test's name, and GoogleTest wants these unique, so a program can
// have one entry.
INSTANTIATE_TEST_SUITE_P(, Examples, testing::ValuesIn(examples),
                         [](const auto& test) { return test.param.program; });

Files example_files(const std::string& program) {
  return read_folder(SOURCE_DIR "/examples/" + program);
}

/// Runs an example and returns the figure that it shows after `label`.
double figure_shown(const Files& files, const std::string& label) {
  const Exit exit = Folder{files}.execute({"sh", "run.sh"});
  // The match refers to characters inside exit.standard_output, so `exit` must outlive it.
  std::smatch shown;
  if (exit.status != 0 ||
      !std::regex_search(exit.standard_output, shown, std::regex{label + " +(\\S+)"})) {
    throw std::runtime_error{"the example failed:\n" + exit.standard_output + exit.standard_error};
  }
  return std::stod(shown[1]);
}

TEST_P(Examples, RunAndShowTheirFigure) {
  const auto& [program, label, figure] = GetParam();
  EXPECT_NEAR(figure_shown(example_files(program), label) / figure, 1, 0.001);
}

TEST(SpiceExample, FinishesAtALengthThatBreedsBreakpointsAndAgreesWithYarrold) {
  Files simulated = example_files("voskelin");
  Files stepped = example_files("yarrold");
  // Replaces a value together with the name after it, so \"1.0  TOTLEN\" becomes \"0.25\". A name
  // that is not found leaves the text as it was.
  const auto change = [](std::string& text, const std::string& name, const std::string& value) {
    text = std::regex_replace(text, std::regex{"\\S+ +" + name}, value);
  };
  change(simulated.at("VOSKELIN.IN"), "TOTLEN", "0.25");
  change(stepped.at("YARROLD.IN"), "TOTLEN", "0.25");
  change(stepped.at("YARROLD.IN"), "NDT", "16000");
  // The simulation prints volts and YARROLD millivolts, as -0.6631 and -661.12 in the table show,
  // hence the factor 1e3.
  EXPECT_NEAR(
      figure_shown(simulated, "near_end_peak +=") * 1e3 / figure_shown(stepped, "near end:"), 1,
      0.01);
}

}  // namespace
}  // namespace mtl::test

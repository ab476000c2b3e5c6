#include <regex>

#include "tests/support/checks.hpp"

namespace mtl::test {
namespace {

/// An example, and a figure that it shows after a label, as examples/README.md quotes it.
struct Example {
  std::string program;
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
    {"hembriko", "near end:", 23.00},
    {"yarrold", "near end:", -661.12},
    {"gostek", "3.83599E-08", 4.76676},
    {"vezadozi", "1.000E\\+08", 2.051e-2},
    {"parvento", "crosstalk:", 23.03},
};

class Examples : public testing::TestWithParam<Example> {};

INSTANTIATE_TEST_SUITE_P(, Examples, testing::ValuesIn(examples),
                         [](const auto& test) { return test.param.program; });

TEST_P(Examples, RunAndShowTheirFigure) {
  const auto& [program, label, figure] = GetParam();
  const Folder folder{read_folder(SOURCE_DIR "/examples/" + program)};
  const Exit exit = folder.execute({"sh", "run.sh"});
  ASSERT_EQ(exit.status, 0) << exit.standard_error;

  std::smatch shown;
  ASSERT_TRUE(std::regex_search(exit.standard_output, shown, std::regex{label + " +(\\S+)"}))
      << exit.standard_output;
  EXPECT_NEAR(std::stod(shown[1]) / figure, 1, 0.001);
}

}  // namespace
}  // namespace mtl::test

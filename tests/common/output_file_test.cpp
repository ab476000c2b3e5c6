#include "common/io/output_file.hpp"

#include <cfenv>

#include "common/math/arithmetic.hpp"
#include "tests/support/checks.hpp"

namespace mtl::test {
namespace {

TEST(OutputFile, IsEmptiedOnlyByItsFirstLine) {
  clear_arithmetic_errors();
  const Folder folder{{{"X.OUT", "a long line from an earlier run"}}};
  OutputFile{6, folder.path("X.OUT")}.close();
  EXPECT_EQ(folder.read("X.OUT"), "a long line from an earlier run");

  OutputFile out{6, folder.path("X.OUT")};
  out.row(2, "a", I<2>(1));
  out.line();
  out.close();
  EXPECT_EQ(folder.read("X.OUT"), "a   1\r\n\r\n");
}

TEST(OutputFile, WritesNothingAfterAnArithmeticError) {
  for (const int error : {FE_OVERFLOW, FE_DIVBYZERO, FE_INVALID}) {
    clear_arithmetic_errors();
    const Folder folder;
    {
      OutputFile out{6, folder.path("X.OUT")};
      std::feraiseexcept(FE_UNDERFLOW);
      out.line("sound");
      std::feraiseexcept(error);
      EXPECT_THROW(out.line("tainted"), FatalError);
    }
    EXPECT_EQ(folder.read("X.OUT"), "sound\r\n");
  }
}

}  // namespace
}  // namespace mtl::test

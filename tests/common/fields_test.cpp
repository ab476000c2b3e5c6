#include "common/io/fields.hpp"

#include <climits>
#include <limits>

#include "tests/support/checks.hpp"

namespace mtl::test {
namespace {

using Cases = std::vector<std::pair<std::string, std::string>>;

TEST(Fields, RoundHalfAwayFromZeroAndOverflowToAsterisks) {
  const Cases cases = {
      {E<10, 3>(1.0625), " 1.063E+00"},
      {E<10, 3>(-1.0625), "-1.063E+00"},
      {E<10, 3>(1.06249988), " 1.062E+00"},
      {E<12, 5>(1234565), " 1.23457E+06"},
      {E<12, 5>(9.999996), " 1.00000E+01"},
      {E<13, 6>(1000), " 1.000000E+03"},
      {E<8, 1>(-0.0), " 0.0E+00"},
      {E<13, 6>(std::numeric_limits<float>::denorm_min()), " 1.401298E-45"},
      {E<13, 6>(std::numeric_limits<float>::lowest()), "-3.402823E+38"},
      {F<5, 1>(2.25), "  2.3"},
      {F<5, 1>(-0.25), " -0.3"},
      {F<5, 1>(-0.04), "  0.0"},
      {F<5, 1>(999.9), "999.9"},
      {F<5, 1>(999.96), "*****"},
      {F<5, 1>(-100), "*****"},
      {F<5, 1>(1E30), "*****"},
      {I<3>(-12), "-12"},
      {I<3>(7), "  7"},
      {I<3>(1000), "***"},
      {I<1>(-1), "*"},
      {I<5>(INT_MIN), "*****"},
  };
  for (const auto& [field, expected] : cases) {
    EXPECT_EQ(field, expected);
  }
}

TEST(Fields, RefuseWhatIsNotFinite) {
  for (const double value :
       {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_THROW((E<12, 5>(value)), FatalError);
    EXPECT_THROW((F<5, 1>(value)), FatalError);
  }
}

}  // namespace
}  // namespace mtl::test

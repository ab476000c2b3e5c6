#include "common/io/fields.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "common/math/arithmetic.hpp"

namespace mtl {
namespace {

/// 1, 10, 100, ...: enough to bring the smallest single-precision value to nine digits.
constexpr auto powers_of_ten = [] {
  std::array<double, 55> powers{};
  long double power = 1;
  for (double& entry : powers) {
    entry = static_cast<double>(power);
    power *= 10;
  }
  return powers;
}();

/// `magnitude` times ten to the `power`, rounded half up to a whole number. A single-precision
/// value that lies halfway is scaled exactly, and no other comes near enough to be rounded the
/// wrong way.
std::int64_t scaled_digits(double magnitude, int power) {
  return std::llround(power < 0 ? magnitude / powers_of_ten[-power]
                                : magnitude * powers_of_ten[power]);
}

std::string right_justified(const std::string& text, int width) {
  const int room = width - static_cast<int>(text.size());
  return room >= 0 ? blanks(room) + text : std::string(width, '*');
}

char digit(std::uint32_t number) { return static_cast<char>('0' + number % 10); }

}  // namespace

std::string integer_field(int value, int width) {
  return right_justified(std::to_string(value), width);
}

std::string fixed_field(Real value, int width, int decimals) {
  const double magnitude = std::abs(checked(value, "A result"));
  if (magnitude >= powers_of_ten[width]) return std::string(width, '*');

  const std::int64_t digits = scaled_digits(magnitude, decimals);
  std::string text = std::to_string(digits);
  while (std::ssize(text) <= decimals) {
    text.insert(0, "0");
  }
  text.insert(text.size() - decimals, ".");
  return right_justified(value < 0 && digits != 0 ? "-" + text : text, width);
}

std::string exponent_field(Real value, int width, int decimals) {
  const double magnitude = std::abs(checked(value, "A result"));
  int exponent = magnitude == 0 ? 0 : static_cast<int>(std::floor(std::log10(magnitude)));
  auto digits = static_cast<std::uint32_t>(scaled_digits(magnitude, decimals - exponent));
  if (digits == powers_of_ten[decimals + 1]) {  // 9.99... was rounded up to 10
    digits /= 10;
    ++exponent;
  }

  std::string field = blanks(width);
  auto column = field.rbegin();
  *column++ = digit(std::abs(exponent));
  *column++ = digit(std::abs(exponent) / 10);
  *column++ = exponent < 0 ? '-' : '+';
  *column++ = 'E';
  for (int place = 0; place < decimals; ++place, digits /= 10) {
    *column++ = digit(digits);
  }
  *column++ = '.';
  *column++ = digit(digits);
  if (value < 0) *column = '-';
  return field;
}

}  // namespace mtl

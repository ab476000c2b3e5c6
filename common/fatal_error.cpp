/*
 * Turns a double into message text with std::to_chars, at seven significant digits, so 0.1 + 0.2
 * reads "0.3".
 */
#include "common/fatal_error.hpp"

#include <array>
#include <charconv>

namespace mtl {

std::string to_text(double value) {
  constexpr int single_precision_digits = 7;
  std::array<char, 32> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value,
                                     std::chars_format::general, single_precision_digits);
  return {text.data(), written.ptr};
}

}  // namespace mtl

#include "common/io/item.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace mtl {
namespace {

/// The limit on the sign and digits of a mantissa, an exponent or a repeat count.
constexpr std::size_t max_characters = 30;

/// Digits as a number, capped where a larger exponent or repeat count would change nothing.
std::int64_t capped_value(std::string_view digits) {
  constexpr std::int64_t cap = 1'000'000;
  std::int64_t value = 0;
  for (const char digit : digits) {
    value = std::min(10 * value + (digit - '0'), cap);
  }
  return value;
}

class ItemParser {
 public:
  explicit ItemParser(std::string_view word) : word_(word) {}

  Item item() {
    const std::string_view count = digits();
    if (count.empty() || !accept("*")) {
      offset_ = 0;
      return {1, number()};
    }
    if (count.size() > max_characters) fail("the repeat count has more than 30 characters");
    const std::int64_t copies = capped_value(count);
    if (copies == 0) fail("a repeat count must be at least 1");
    if (at_end()) return {copies, std::nullopt};
    return {copies, number()};
  }

 private:
  Decimal number() {
    const std::string_view mantissa_sign = sign();
    const std::string_view whole = digits();
    const std::string_view fraction = accept(".") ? digits() : "";
    check_length("mantissa", mantissa_sign, whole.size() + fraction.size());
    const std::int64_t power = exponent();
    if (!at_end()) fail("unexpected character");
    return {mantissa_sign == "-", std::string{whole}.append(fraction),
            power - std::ssize(fraction)};
  }

  std::int64_t exponent() {
    const bool has_letter = accept("EeDd");
    const std::string_view exponent_sign = sign();
    if (!has_letter && exponent_sign.empty()) return 0;
    const std::string_view magnitude = digits();
    check_length("exponent", exponent_sign, magnitude.size());
    return exponent_sign == "-" ? -capped_value(magnitude) : capped_value(magnitude);
  }

  void check_length(const std::string& what, std::string_view its_sign, std::size_t count) const {
    if (count == 0) fail("the " + what + " has no digits");
    if (its_sign.size() + count > max_characters) {
      fail("the " + what + " has more than 30 characters");
    }
  }

  std::string_view sign() { return accept("+-") ? word_.substr(offset_ - 1, 1) : ""; }

  std::string_view digits() {
    const std::size_t start = offset_;
    while (!at_end() && '0' <= word_[offset_] && word_[offset_] <= '9') {
      ++offset_;
    }
    return word_.substr(start, offset_ - start);
  }

  /// Passes the next character if it is one of `characters`.
  bool accept(std::string_view characters) {
    if (at_end() || characters.find(word_[offset_]) == std::string_view::npos) return false;
    ++offset_;
    return true;
  }

  bool at_end() const { return offset_ == word_.size(); }

  [[noreturn]] void fail(const std::string& reason) const { throw SyntaxError{reason, offset_}; }

  std::string_view word_;
  std::size_t offset_ = 0;
};

/// The number in the C library's syntax. The leading zero stands in when no digit is left.
std::string c_text(const Decimal& number) {
  return (number.negative ? "-0" : "0") + number.digits + "e" + std::to_string(number.exponent);
}

}  // namespace

std::optional<Real> Decimal::to_real() const {
  const float value = std::strtof(c_text(*this).c_str(), nullptr);
  if (std::isfinite(value)) return value;
  return std::nullopt;
}

std::optional<int> Decimal::to_integer() const {
  // Dropping the fraction's digits first keeps 0.999... from being rounded up to 1.
  Decimal whole = *this;
  for (; whole.exponent < 0 && !whole.digits.empty(); ++whole.exponent) {
    whole.digits.pop_back();
  }
  const double value = std::strtod(c_text(whole).c_str(), nullptr);
  using Limits = std::numeric_limits<int>;
  if (Limits::min() <= value && value <= Limits::max()) return static_cast<int>(value);
  return std::nullopt;
}

Item parse_item(std::string_view word) { return ItemParser{word}.item(); }

}  // namespace mtl

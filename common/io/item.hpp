// One item of free-format input: a number ("-1.5D3", "2.5-9"), a repeated number ("3*50") or
// repeated null values ("2*").
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/math/real.hpp"

namespace mtl {

/// A number exactly as written: its digits, taken as an integer, times ten to the exponent.
struct Decimal {
  bool negative = false;
  std::string digits;
  std::int64_t exponent = 0;

  /// The nearest single-precision value; nothing if the number is too large.
  std::optional<Real> to_real() const;

  /// The value truncated toward zero; nothing if that is too large.
  std::optional<int> to_integer() const;
};

struct Item {
  std::int64_t copies = 0;
  std::optional<Decimal> value;  ///< nothing for a null value
};

struct SyntaxError {
  std::string reason;
  std::size_t offset;  ///< of the character at which reading stopped
};

/// No valid item is as long as this.
inline constexpr std::size_t item_length_bound = 100;

/// Reads a word that holds no separator. Throws SyntaxError.
Item parse_item(std::string_view word);

}  // namespace mtl

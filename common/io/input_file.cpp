/*
 * Turns free-format text into ints and Reals by pulling characters from text_ and handing them out
 * as items. begin_read leaves the line of the previous read and resets the item state; every take
 * then asks next_value, which fetches a new item only when the copies in item_ are used up. A
 * variable is assigned only after its conversion succeeded, and failures leave through text_.fail
 * with a column.
 */
#include "common/io/input_file.hpp"

#include <algorithm>
#include <limits>
#include <utility>

namespace mtl {
namespace {

bool is_white_space(int c) { return c == ' ' || c == '\t' || c == '\n'; }

bool ends_word(int c) { return is_white_space(c) || c == ',' || c == '/' || c == EOF; }

/// A word from a file, shortened and stripped of what could upset a terminal.
std::string quote(const std::string& word) {
  constexpr std::size_t max_shown = 40;
  std::string shown = word.substr(0, max_shown);
  std::ranges::replace_if(
      shown, [](char c) { return c < ' ' || c > '~'; }, '?');
  return '"' + shown + (word.size() > max_shown ? "...\"" : "\"");
}

}  // namespace

InputFile::InputFile(int unit, std::string name) : text_({unit, std::move(name)}) {}

bool InputFile::read_unless_at_end(Real& variable) {
  begin_read();
  // White space includes line ends, so blank lines at the end of the file still count as its end.
  skip_white_space();
  if (text_.peek() == EOF) return false;
  take(variable);
  return true;
}

int InputFile::read_integer() {
  // A null value assigns nothing, so this 0 is what the caller gets.
  int value = 0;
  read(value);
  return value;
}

Real InputFile::read_real() {
  Real value;
  read(value);
  return value;
}

int InputFile::read_integer(const std::string& name, int first, int last) {
  const int value = read_integer();
  require_within(name, value, first, last);
  return value;
}

void InputFile::require_within(const std::string& name, int value, int first, int last) const {
  if (value < first || value > last) reject_outside(name, value, first, last);
}

void InputFile::reject_outside(const std::string& name, int value, int first, int last) const {
  reject(complaint(name, value, "lie in " + to_text(first) + ".." + to_text(last)));
}

void InputFile::reject(const std::string& message) const { text_.fail(message, text_.column()); }

void InputFile::begin_read() {
  if (std::exchange(has_begun_, true)) {
    while (text_.peek() != '\n' && text_.peek() != EOF) {
      text_.advance();
    }
    text_.advance();
  }
  // Copies left over from an earlier read, as from "5*1" read into two variables, must not reach
  // this one.
  item_ = {};
  is_first_item_ = true;
}

void InputFile::take(int& variable) {
  if (const auto& number = next_value()) {
    const auto value = number->to_integer();
    if (!value) reject(quote(word_) + " is too large for a 32-bit integer");
    variable = *value;
  }
}

void InputFile::take(Real& variable) {
  if (const auto& number = next_value()) {
    const auto value = number->to_real();
    if (!value) reject(quote(word_) + " is too large for single precision (3.4E+38)");
    variable = *value;
  }
}

const std::optional<Decimal>& InputFile::next_value() {
  // "3*50" is parsed once and then serves three calls.
  if (item_.copies == 0) item_ = next_item();
  --item_.copies;
  return item_.value;
}

Item InputFile::next_item() {
  skip_white_space();
  // One comma after an item only separates it from the next.
  if (!std::exchange(is_first_item_, false) && text_.peek() == ',') {
    text_.advance();
    skip_white_space();
  }
  switch (text_.peek()) {
    case EOF:
      reject("The file ends before all its values are read");
    case '/':
      // The slash is not passed; its null value simply lasts for the rest of the read.
      return {std::numeric_limits<int>::max(), std::nullopt};
    case ',':
      return {1, std::nullopt};
    default:
      return read_word();
  }
}

Item InputFile::read_word() {
  // column() counts the characters already passed, hence the 1. For "12x" at the start of a line
  // the parser stops at offset 2, which is reported as column 3.
  const auto first_column = text_.column() + 1;
  word_.clear();
  while (!ends_word(text_.peek()) && word_.size() < item_length_bound) {
    word_ += static_cast<char>(text_.peek());
    text_.advance();
  }
  try {
    return parse_item(word_);
  } catch (const SyntaxError& error) {
    text_.fail("Cannot read " + quote(word_) + " as a number: " + error.reason,
               first_column + static_cast<int>(error.offset));
  }
}

void InputFile::skip_white_space() {
  while (is_white_space(text_.peek())) {
    text_.advance();
  }
}

}  // namespace mtl

/*
 * Delivers a file as characters with line ends made uniform. next_ holds the character on show and
 * following_byte_ the raw byte after it, which is how CR LF and a final mark are recognised.
 */
#include "common/io/text_source.hpp"

#include <utility>

namespace mtl {

// Members are initialised in declaration order: the file must be open and column_ zero before the
// fetches.
TextSource::TextSource(FileId id)
    : id_(std::move(id)),
      file_(id_.open("rb")),
      following_byte_(fetch_byte()),
      next_(fetch_character()) {}

void TextSource::advance() {
  if (next_ == EOF) return;
  if (next_ == '\n') {
    ++record_;
    column_ = 0;
  } else {
    ++column_;
  }
  next_ = fetch_character();
}

void TextSource::fail(const std::string& message, std::int64_t column) const {
  throw FatalError{message + id_.label() + ", RECORD=" + std::to_string(record_) +
                       ", COLUMN=" + std::to_string(column),
                   "READ"};
}

int TextSource::fetch_byte() {
  const int byte = std::getc(file_.get());
  if (byte == EOF && std::ferror(file_.get()) != 0) id_.fail("read", "READ");
  return byte;
}

int TextSource::fetch_character() {
  constexpr int end_of_file_mark = 26;
  const int byte = std::exchange(following_byte_, fetch_byte());
  if (byte == '\r') {
    if (following_byte_ == '\n') following_byte_ = fetch_byte();
    return '\n';
  }
  const bool at_end = byte == EOF || (byte == end_of_file_mark && following_byte_ == EOF);
  // An unfinished last line yields '\n' first; advance then zeroes column_ before fetching, so EOF
  // follows.
  if (at_end) return column_ > 0 ? '\n' : EOF;
  return byte;
}

}  // namespace mtl

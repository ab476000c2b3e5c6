// The characters of an input file, one at a time, so that a line of any length costs no memory.
#pragma once

#include <cstdint>
#include <string>

#include "common/io/file_handle.hpp"

namespace mtl {

/// Every line, the last included, ends in one '\n', whether the file has LF, CR LF, CR or nothing
/// there. An end-of-file mark (byte 26) that is the file's last byte is dropped.
class TextSource {
 public:
  explicit TextSource(FileId id);

  /// The next character, or EOF.
  int peek() const { return next_; }
  void advance();

  /// The number of characters of the current line that have been passed.
  std::int64_t column() const { return column_; }

  /// Ends the run with a report that points at a column of the current line.
  [[noreturn]] void fail(const std::string& message, std::int64_t column) const;

 private:
  int fetch_byte();
  int fetch_character();

  FileId id_;
  FileHandle file_;
  std::int64_t record_ = 1;  ///< number of the current line
  std::int64_t column_ = 0;
  int following_byte_;  ///< the first byte that next_ does not cover
  int next_;
};

}  // namespace mtl

// The fixed-format writer: lines made of texts and fields, each ended by CR LF.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "common/io/fields.hpp"
#include "common/io/file_handle.hpp"

namespace mtl {

/// No line is written once arithmetic has failed, so a file never holds a result that an overflow
/// or a division by zero went into.
class OutputFile {
 public:
  /// Creates the file if it is missing. An existing file is emptied only by the first line.
  OutputFile(int unit, std::string name);

  /// One line of the pieces, side by side.
  template <class... Pieces>
  void line(const Pieces&... pieces) {
    write(0, {std::string_view{pieces}...});
  }

  /// One line of the pieces, with `gap` blanks between them and none after the last.
  template <class... Pieces>
  void row(int gap, const Pieces&... pieces) {
    write(gap, {std::string_view{pieces}...});
  }

  void empty_lines(int count);

  /// The end of a successful run: fails unless every line has reached the file.
  void close();

 private:
  void write(int gap, std::initializer_list<std::string_view> pieces);

  FileId id_;
  FileHandle file_;
  bool emptied_ = false;
  std::string record_;  ///< kept from line to line for its storage
};

}  // namespace mtl

/*
 * Builds each line in record_ and writes it whole, after checking the arithmetic. Opening with
 * "ab" shows early that the file can be written, yet keeps its contents until the first write
 * reopens it with "wb".
 */
#include "common/io/output_file.hpp"

#include <utility>

#include "common/math/arithmetic.hpp"

namespace mtl {

OutputFile::OutputFile(int unit, std::string name)
    : id_{unit, std::move(name)}, file_(id_.open("ab")) {}

void OutputFile::empty_lines(int count) {
  for (int i = 0; i < count; ++i) {
    line();
  }
}

void OutputFile::close() {
  check_arithmetic();
  // The handle gives up the stream first, or its deleter would close it again.
  if (std::fclose(file_.release()) != 0) id_.fail("write", "CLOSE");
}

void OutputFile::write(int gap, std::initializer_list<std::string_view> pieces) {
  check_arithmetic();
  if (!std::exchange(emptied_, true)) file_ = id_.open("wb");

  record_.clear();
  int blanks_due = 0;
  for (const std::string_view piece : pieces) {
    record_.append(std::exchange(blanks_due, gap), ' ').append(piece);
  }
  record_.append("\r\n");
  if (std::fwrite(record_.data(), record_.size(), 1, file_.get()) != 1) id_.fail("write", "WRITE");
}

}  // namespace mtl

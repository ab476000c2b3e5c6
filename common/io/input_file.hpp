// The free-format reader. Each read starts on a new line, goes on over as many lines as it needs,
// and ignores what follows its last value. docs/free-format.md has the rules in full.
#pragma once

#include <optional>
#include <string>

#include "common/io/item.hpp"
#include "common/io/text_source.hpp"
#include "common/math/real.hpp"

namespace mtl {

class InputFile {
 public:
  /// Opens a file that must exist. The unit number identifies it in reports.
  InputFile(int unit, std::string name);

  /// One read into ints and Reals. A null value, or a slash, leaves a variable as it is.
  template <class... Variables>
  void read(Variables&... variables) {
    begin_read();
    continue_read(variables...);
  }

  /// More values of the current read, for lines whose first values say where the others go.
  template <class... Variables>
  void continue_read(Variables&... variables) {
    (take(variables), ...);
  }

  /// A read of one value, for which the end of the file is no error; false at the end.
  bool read_unless_at_end(Real& variable);

  /// A read of one value, a null value giving 0.
  int read_integer();
  Real read_real();

  /// A read of one integer, called `name` in the report if it lies outside first..last.
  int read_integer(const std::string& name, int first, int last);

  /// Rejects the value just read, called `name`, if it lies outside first..last.
  void require_within(const std::string& name, int value, int first, int last) const;

  /// These end the run with a report that points at the value just read.
  [[noreturn]] void reject(const std::string& message) const;
  [[noreturn]] void reject_outside(const std::string& name, int value, int first, int last) const;

 private:
  void begin_read();
  void take(int& variable);
  void take(Real& variable);
  const std::optional<Decimal>& next_value();
  Item next_item();
  Item read_word();
  void skip_white_space();

  TextSource text_;
  std::string word_;           ///< the last item as it was written
  Item item_;                  ///< its copies that have not been taken
  bool has_begun_ = false;     ///< whether there is an earlier read's line to leave
  bool is_first_item_ = true;  ///< of the current read
};

}  // namespace mtl

// Input lines that begin with the number of a conductor, or with a row and a column, saying where
// their other values go. The caller reads those with continue_read.
#pragma once

#include <string>
#include <utility>

#include "common/io/input_file.hpp"
#include "common/math/vector.hpp"

namespace mtl {

inline void read_conductor_number(InputFile& in, int& K, int N) {
  in.read(K);
  in.require_within("The conductor number", K, 1, N);
}

/// Marks the number just read as given. One that comes twice leaves another without its values.
template <int Capacity>
void require_once(const InputFile& in, const std::string& name, int number,
                  Vector<Capacity, bool>& given) {
  if (std::exchange(given(number), true)) {
    in.reject(name + " " + to_text(number) + " is given twice");
  }
}

inline void read_row_and_column(InputFile& in, int& i, int& j, int N) {
  in.read(i);
  in.require_within("The row number", i, 1, N);
  in.continue_read(j);
  in.require_within("The column number", j, 1, N);
}

}  // namespace mtl

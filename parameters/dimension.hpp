// The dimensions of a cross-section, which the parameter files give in mils.
#pragma once

#include <string>

#include "common/io/input_file.hpp"
#include "common/line/constants.hpp"

namespace mtl {

enum class Allowed { anything, zero_or_more, more_than_zero };

/// Reads a dimension in mils and returns it in metres.
inline Real read_dimension(InputFile& in, const std::string& name, Allowed allowed) {
  const Real mils = in.read_real();
  if (allowed == Allowed::more_than_zero && mils <= 0) {
    in.reject(complaint(name, mils, "be greater than 0"));
  }
  if (allowed == Allowed::zero_or_more && mils < 0) {
    in.reject(complaint(name, mils, "not be negative"));
  }
  return mils * MIL;
}

}  // namespace mtl

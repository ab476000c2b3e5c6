// A vector of fixed capacity, numbered from 1 as conductors, modes and cells are.
#pragma once

#include <array>
#include <cassert>

#include "common/math/real.hpp"

namespace mtl {

template <int Capacity, class Entry = Real>
class Vector {
 public:
  Vector() = default;

  /// A vector of `size` zeros.
  explicit Vector(int size) : size_(size) { assert(0 <= size && size <= Capacity); }

  /// The vector whose entry i is entry(i).
  template <class Formula>
  Vector(int size, Formula entry) : Vector(size) {
    for (int i = 1; i <= size; ++i) {
      (*this)(i) = entry(i);
    }
  }

  int size() const { return size_; }

  Entry& operator()(int i) { return entries_[offset(i)]; }
  const Entry& operator()(int i) const { return entries_[offset(i)]; }

 private:
  int offset(int i) const {
    assert(1 <= i && i <= size_);
    return i - 1;
  }

  int size_ = 0;
  std::array<Entry, Capacity> entries_{};
};

}  // namespace mtl

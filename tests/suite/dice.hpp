// Seeded random choices for the tests that feed the suite bad input.
#pragma once

#include <cstdlib>
#include <random>
#include <string>

namespace mtl::test {

/// How many random cases a test tries: `usual` times the environment's FUZZ_SCALE, if it has one.
inline int case_count(int usual) {
  const char* scale = std::getenv("FUZZ_SCALE");
  return scale != nullptr ? usual * std::stoi(scale) : usual;
}

class Dice {
 public:
  /// One of 0 to count - 1.
  std::size_t below(std::size_t count) { return engine_() % count; }

  template <class Choices>
  auto& one_of(Choices& choices) {
    return *std::next(choices.begin(), static_cast<std::ptrdiff_t>(below(choices.size())));
  }

  char byte() { return static_cast<char>(below(256)); }

 private:
  std::mt19937 engine_;
};

}  // namespace mtl::test

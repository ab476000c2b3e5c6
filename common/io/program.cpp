/*
 * Runs a program and turns a FatalError into a wrapped report on standard error and status 4.
 * SingularMatrix is caught ahead of its base class, whose handler would otherwise take it without
 * the pause.
 */
#include "common/io/program.hpp"

#include <cstdio>
#include <string>

#include "common/fatal_error.hpp"

namespace mtl {
namespace {

constexpr int fatal_status = 4;

std::string word_wrapped(std::string text) {
  constexpr std::size_t width = 80;
  for (std::size_t start = 0; text.size() - start > width;) {
    // A blank at start + 80 still leaves a line of 80 characters. If no blank is found from start
    // on, the rest stays unwrapped.
    std::size_t end = text.rfind(' ', start + width);
    if (end == std::string::npos || end < start) break;
    text[end] = '\n';
    start = end + 1;
  }
  return text;
}

void report(const FatalError& error, const std::string& program) {
  const std::string chain =
      error.routine() != nullptr ? error.routine() + (", called from " + program) : program;
  std::fprintf(stderr, "\n%s\nIn %s\n", word_wrapped(error.what()).c_str(), chain.c_str());
}

void pause_at_singular_matrix() {
  std::fputs("\nSingular matrix.", stderr);
  std::fputs("\n\rPress Enter to Continue.", stdout);
  std::fflush(stdout);
  int c = 0;
  while (c != '\n' && c != EOF) {
    c = std::getchar();
  }
}

}  // namespace

int run_program(const char* name, void (*run)()) {
  try {
    run();
    return 0;
  } catch (const SingularMatrix& error) {
    pause_at_singular_matrix();
    report(error, name);
  } catch (const FatalError& error) {
    report(error, name);
  }
  return fatal_status;
}

}  // namespace mtl

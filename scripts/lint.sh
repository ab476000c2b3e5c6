#!/usr/bin/env bash
# Checks the layout with clang-format and the code with clang-tidy.

source "$(dirname "$0")/common.sh"
folders=(common parameters spice timedomain frequency tests)

require_packages clang-format clang-tidy libgtest-dev libgmock-dev
# clang-tidy needs the compiler commands of every file, and build/ may be without the tests.
configure build/lint -DBUILD_TESTING=ON
find "${folders[@]}" -name '*.[ch]pp' -print0 | xargs -0 clang-format --dry-run -Werror
find "${folders[@]}" -name '*.cpp' -print0 |
  xargs -0 -n 1 -P "$(nproc)" clang-tidy -p build/lint --quiet \
    --extra-arg=-Wno-unknown-warning-option --extra-arg=-w
echo "clang-format and clang-tidy have nothing to say."

#!/usr/bin/env bash
# Builds the suite and runs all its tests.
#
#   scripts/test.sh [BUILD_FOLDER [CMAKE_OPTION...]]

source "$(dirname "$0")/common.sh"
folder=${1:-build}

require_packages libgtest-dev libgmock-dev ngspice
build "$folder" -DBUILD_TESTING=ON "${@:2}"
ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error

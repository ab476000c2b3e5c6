#!/usr/bin/env bash
# Reports the time, instructions and peak memory of the jobs in bench/jobs.sh, in a Release build.

source "$(dirname "$0")/../scripts/common.sh"
source bench/jobs.sh

require_packages valgrind time
build build -DBUILD_TESTING=OFF
PATH=$PWD/build/bin:$PATH

measure() {
  local program=$1 start end kibibytes instructions
  start=$(date +%s%N)
  kibibytes=$(/usr/bin/time -f %M "$program" 2>&1)
  end=$(date +%s%N)
  valgrind -q --tool=callgrind --callgrind-out-file=callgrind.out "$program"
  instructions=$(awk '/^summary:/ { print $2 }' callgrind.out)
  printf '%-9s %8d %25d %17d\n' "$program" $(((end - start) / 1000000)) \
    $(((instructions + 500000) / 1000000)) "$kibibytes"
}

printf '%-9s %8s %25s %17s\n' program "time, ms" "instructions, millions" "peak memory, KiB"
for program in tavro quendira hembriko yarrold gostek vezadozi parvento; do
  mkdir -p "build/bench/$program"
  (cd "build/bench/$program" && "job_$program" && measure "$program")
done

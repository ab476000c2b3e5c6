#!/usr/bin/env bash
# Builds the suite, runs a copy of one of examples/ and shows its result.
#
#   scripts/example.sh [PROGRAM]
#
# Without a name it goes from a board's cross-section to its crosstalk, which is HEMBRIKO's example.

source "$(dirname "$0")/common.sh"
name=${1:-hembriko}
example=examples/$name
folder=build/$example

if [[ ! $name =~ ^[a-z]+$ || ! -d $example ]]; then
  echo "There is no example '$name'. There are:" $(basename -a examples/*/) >&2
  exit 2
fi
if [[ -e $example/circuit.cir ]]; then require_packages ngspice; fi
build build -DBUILD_TESTING=OFF

rm -rf "$folder"
mkdir -p "$folder"
cp "$example"/* "$folder"
echo
(PATH=$PWD/build/bin:$PATH && cd "$folder" && sh run.sh)
echo
echo "The files are in $folder/:" $(ls "$folder")

#!/usr/bin/env bash
# Draws the crosstalk that scripts/example.sh computes, beside its output. The README's figure,
# docs/crosstalk.svg, is a copy of this drawing.

source "$(dirname "$0")/common.sh"
output=build/examples/hembriko/HEMBRIKO.OUT
figure=$(dirname "$output")/crosstalk.svg

[[ -e $output ]] || scripts/example.sh
require_packages gnuplot-nox
gnuplot <<END
set terminal svg size 720,360 font "sans-serif,13" background "white"
set output "$figure"
set xlabel "time (ns)"
set ylabel "voltage on the quiet land (mV)"
set key bottom right
set grid
table = "< sed '1,/VNE/d' $output"
plot table using (\$1 * 1e9):(\$2 * 1e3) with lines lw 2 lc "#0072b2" title "near end (VNE)", \
     table using (\$1 * 1e9):(\$3 * 1e3) with lines lw 2 lc "#d55e00" title "far end (VFE)"
END
echo "Drew $figure"

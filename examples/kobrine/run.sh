# Crosstalk between two 0.2 m microstrips at 100 kHz, from their mutual L and C alone.
set -e
kobrine
ngspice -b circuit.cir >ngspice.log 2>&1
grep '^[a-z]*_end' ngspice.log

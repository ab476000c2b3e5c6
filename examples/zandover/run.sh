# Crosstalk between two 0.2 m microstrips for a 1 V step with a 0.5 ns edge, simulated in SPICE.
set -e
tavro
zandover
ngspice -b circuit.cir >ngspice.log 2>&1
grep '^[a-z]*_end' ngspice.log

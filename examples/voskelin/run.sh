# Two 1 m wires over a chassis, struck by a 100 V/m step with a 10 ns edge, simulated in SPICE.
set -e
polvane
voskelin
ngspice -b circuit.cir >ngspice.log 2>&1
grep '^[a-z]*_end' ngspice.log

# Crosstalk between two 0.2 m microstrips at 100 kHz, where one lumped section is enough.
set -e
tavro
mirtalon
ngspice -b circuit.cir >ngspice.log 2>&1
grep '^[a-z]*_end' ngspice.log

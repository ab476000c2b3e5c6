# What a 1 V/m wave induces on two 1 m copper wires over a chassis, from 10 kHz to 300 MHz.
set -e
polvane
vezadozi
sed -n '/VNEMAG/,$p' VEZADOZI.OUT

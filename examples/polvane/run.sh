# Two bare 20-gauge wires, 1 cm apart and 2 cm above a chassis.
set -e
polvane
cat PUL.DAT

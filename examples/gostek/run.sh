# Ringing on a 1 m wire over a chassis: a 50-ohm driver sends a 5 V step to a 1000-ohm receiver.
set -e
polvane
gostek
echo "The driven wire, halfway through each one-way delay:"
awk '/VNE/ { titles = NR; print } titles && (NR - titles) % 20 == 11' GOSTEK.OUT

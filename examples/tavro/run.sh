# A land meant to be a 50-ohm microstrip: 11 mils wide on 6 mils of glass-epoxy.
set -e
tavro
cat PUL.DAT
awk '/=L\(/ { L = $3 } /=C\(/ { C = $3 } END { printf "\nImpedance: %.2f ohm\n", sqrt(L / C) }' PUL.DAT

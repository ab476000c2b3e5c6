# A differential stripline pair: 6-mil lands, 8 mils apart, between planes 16 mils apart.
set -e
quendira
cat PUL.DAT
awk '/=L\(/ { L[$1, $2] = $3 } /=C\(/ { C[$1, $2] = $3 }
     END { odd = sqrt((L[1, 1] - L[1, 2]) / (C[1, 1] - C[1, 2]))
           printf "\nDifferential impedance: %.2f ohm\n", 2 * odd }' PUL.DAT

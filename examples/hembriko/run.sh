# From a board's cross-section to its crosstalk: two copper microstrips run side by side for 0.2 m,
# and a 1 V step with a 0.5 ns edge drives one of them. Every end is closed by 50 ohm.
set -e
tavro
echo "L (H/m) and C (F/m) of the two lands, from TAVRO:"
head -n 6 PUL.DAT

hembriko
echo
echo "Peak crosstalk on the quiet land, from HEMBRIKO:"
awk 'table && $2 * $2 > ne * ne { ne = $2; t_ne = $1 }
     table && $3 * $3 > fe * fe { fe = $3; t_fe = $1 }
     /VNE/ { table = 1 }
     END { printf "  near end: %7.2f mV at %.2f ns\n", ne * 1e3, t_ne * 1e9
           printf "  far end:  %7.2f mV at %.2f ns\n", fe * 1e3, t_fe * 1e9 }' HEMBRIKO.OUT

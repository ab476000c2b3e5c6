# Two 1 m wires over a chassis, struck by a 100 V/m step with a 10 ns edge.
set -e
polvane
yarrold
echo "Peak voltages induced on wire 1:"
awk 'table && $2 * $2 > ne * ne { ne = $2; t_ne = $1 }
     table && $3 * $3 > fe * fe { fe = $3; t_fe = $1 }
     /VNE/ { table = 1 }
     END { printf "  near end: %7.2f mV at %.2f ns\n", ne * 1e3, t_ne * 1e9
           printf "  far end:  %7.2f mV at %.2f ns\n", fe * 1e3, t_fe * 1e9 }' YARROLD.OUT

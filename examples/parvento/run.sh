# Near-end crosstalk of a 50 MHz, 1 V clock on two lossy microstrips. VEZADOZI gives the transfer
# function at the clock's harmonics, and PARVENTO sums them.
set -e
tavro
awk 'BEGIN { for (i = 1; i <= 199; ++i) print i * 50 "E6   F  frequency, Hz" }' >FREQ.IN
vezadozi

# FREQUENCY, VNEMAG and VNEANG become MTLFREQ.DAT. For the far end, print $1, $4, $5.
awk 'table { print $1, $2, $3 } /VNEMAG/ { table = 1 }' VEZADOZI.OUT >MTLFREQ.DAT

parvento
awk 'table && $2 + 0 > peak { peak = $2 + 0; time = $1 } /VOUT/ { table = 1 }
     END { printf "Peak near-end crosstalk: %.2f mV at %.2f ns\n", peak * 1e3, time * 1e9 }' PARVENTO.OUT

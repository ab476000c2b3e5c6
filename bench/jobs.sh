# The largest job of each program that does real work. job_PROGRAM writes its input files into the
# current folder; bench/run.sh sources this file with the programs on the PATH.

# lines FILE LINE...
lines() { printf '%s\n' "${@:2}" >"$1"; }

ten_lands() { lines "$1" 10 15 8 8 "$2" 4.4; }

two_wires() {
  lines POLVANE.IN 2 2 1 1 0 1 16 0.02 0 2 16 0.03 0.01
  polvane
}

# fifty_ohm N VALUES: the terminal lines of N uncoupled ends, with VALUES on the diagonal.
fifty_ohm() {
  awk -v N="$1" -v own="$2" 'BEGIN {
    for (i = 1; i <= N; ++i) for (j = i; j <= N; ++j) print i, j, i == j ? own : "0 0" }'
}

# pulses EDGE: a table of ten points, two and a half pulses with edges of EDGE seconds. The third
# column is VL in VSVL.IN, and is not read in E0.IN.
pulses() {
  awk -v edge="$1" 'BEGIN {
    print 10
    for (i = 0; i < 10; ++i) {
      level = i % 4 == 1 || i % 4 == 2
      print (10 * int(i / 2) + i % 2) * edge, level, level / 2
    } }'
}

job_tavro() { ten_lands TAVRO.IN 10; }

job_quendira() { ten_lands QUENDIRA.IN 20; }

# Ten conductors, 300 cells, 10,000 steps.
job_hembriko() {
  ten_lands TAVRO.IN 10
  tavro
  lines HEMBRIKO.IN 11 0.3 300 10000 4E-8 10 5 1 6 0.05 1E5
  for k in {1..10}; do printf '%s\n' "$k 2.5" "$k 1.5E7"; done >>HEMBRIKO.IN
  fifty_ohm 10 "50 50" >>HEMBRIKO.IN
  pulses 1E-9 >VSVL.IN
}

# 200 cells, 20,000 steps.
job_yarrold() {
  two_wires
  lines YARROLD.IN 3 1 2 60 50 -40 "1 0.02 0" "2 0.03 0.01" 200 20000 3.2E-7 10 1 \
    "$(fifty_ohm 2 "50 50")"
  pulses 8E-9 >E0.IN
}

# 99,900 rows.
job_gostek() {
  two_wires
  lines GOSTEK.IN 3 1 1 999 100 1 2 2 "$(fifty_ohm 2 "50 50")"
  pulses 8E-8 >VSVL.IN
}

# 10,000 frequencies from 10 kHz to 1 GHz.
job_vezadozi() {
  two_wires
  lines VEZADOZI.IN 3 1 2 1 1 60 50 -40 "1 0.02 0" "2 0.03 0.01" \
    0.1 1E5 "1 0.2" "1 3E5" "2 0.3" "2 2E5" \
    "1 1 0" "2 0 0" "$(fifty_ohm 2 "50 0")" "1 0 0" "2 0 0" "$(fifty_ohm 2 "50 0")"
  awk 'BEGIN { for (i = 0; i < 10000; ++i) print 10 ^ (4 + 5 * i / 9999) }' >FREQ.IN
}

# 1000 harmonics through a 50 MHz low-pass, 10,000 rows.
job_parvento() {
  lines PARVENTO.IN 1000 1 1E6 0.5 1E-8 2E-6 2E-10 1
  awk 'BEGIN { for (i = 1; i <= 1000; ++i)
    print i * 1e6, 1 / sqrt(1 + (i / 50) ^ 2), -atan2(i, 50) * 45 / atan2(1, 1) }' >MTLFREQ.DAT
}

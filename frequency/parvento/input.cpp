/*
 * Reads the pulse train and the solution times from one file and a line per harmonic from the
 * other, then echoes the first. The reads follow the order of the lines, and the harmonic count is
 * bounded before it sizes the transfer table.
 */
#include "frequency/parvento/input.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace mtl::parvento {
namespace {

// Zero is rejected only where the value will divide something; without harmonics, no phasor is
// computed from F0, DUTY or TRISE.
Real read_divisor(InputFile& in, const std::string& name, bool is_used) {
  const Real value = in.read_real();
  if (is_used && value == 0) in.reject(name + " must not be 0");
  return value;
}

int count_time_points(const InputFile& in, Real TFINAL, Real TSTEP) {
  // The fraction is dropped: TFINAL 10 and TSTEP 4 give 2.5, hence 2 points, at times 0 and 4.
  const double NTIME = std::trunc(TFINAL / TSTEP);
  using Limits = std::numeric_limits<int>;
  // Tested before the cast, because converting an out-of-range double to int is undefined.
  if (NTIME < Limits::min() || NTIME > Limits::max()) {
    in.reject("TFINAL/TSTEP is " + to_text(NTIME) + ", too large for a 32-bit integer");
  }
  return static_cast<int>(NTIME);
}

/// Line i is harmonic i, whatever frequency it names.
Transfer read_transfer(InputFile& table) {
  Real HFREQ;
  Transfer transfer;
  table.read(HFREQ, transfer.HMAG, transfer.HANG);
  return transfer;
}

}  // namespace

Problem read_problem(InputFile& in, InputFile& table) {
  Problem problem;
  in.read(problem.NH);
  // A negative NH counts as no harmonics, while problem.NH keeps the number as given for the echo.
  const int harmonics = std::max(problem.NH, 0);
  in.require_within("NH", harmonics, 0, max_harmonics);
  in.read(problem.PEAK);
  problem.F0 = read_divisor(in, "F0", harmonics > 0);
  problem.DUTY = read_divisor(in, "DUTY", harmonics > 0);
  problem.TRISE = read_divisor(in, "TRISE", harmonics > 0);
  in.read(problem.TFINAL);
  problem.TSTEP = read_divisor(in, "TSTEP", true);
  problem.NTIME = count_time_points(in, problem.TFINAL, problem.TSTEP);
  in.read(problem.VDC);
  // The vector is filled from entry 1 upwards, so successive table lines become successive
  // harmonics.
  problem.transfer = {harmonics, [&](int) { return read_transfer(table); }};
  return problem;
}

void echo_problem(OutputFile& out, const Problem& problem) {
  out.line("NUMBER OF HARMONICS=", I<6>(problem.NH));
  out.line("PEAK PULSE LEVEL=", E<10, 3>(problem.PEAK));
  out.line("REPETITION FREQUENCY OF PULSE TRAIN=", E<10, 3>(problem.F0));
  out.line("DUTY CYCLE OF PULSE TRAIN=", E<10, 3>(problem.DUTY));
  out.line("PULSE RISE/FALL TIME=", E<10, 3>(problem.TRISE));
  out.line("FINAL SOLUTION TIME=", E<10, 3>(problem.TFINAL));
  out.line("SOLUTION TIME INCREMENT=", E<10, 3>(problem.TSTEP));
  out.line("DC COMMON-IMPEDANCE COUPLING LEVEL=", E<10, 3>(problem.VDC));
  out.line();
}

}  // namespace mtl::parvento

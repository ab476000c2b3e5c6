// VEZADOZI: end voltages of a lossy line over frequency, under sources and a plane wave.

#include <cmath>

#include "common/io/program.hpp"
#include "common/line/constants.hpp"
#include "frequency/vezadozi/input.hpp"
#include "frequency/vezadozi/modal_solution.hpp"

namespace mtl::vezadozi {
namespace {

Real magnitude(Complex V) { return std::sqrt(square(V.real()) + square(V.imag())); }

/// In degrees, above -180 and up to 180; a voltage of zero has the angle 0.
Real angle(Complex V) {
  if (V == 0.0) return 0;
  return std::atan2(V.imag() == 0 ? 0 : V.imag(), V.real()) * RADDEG;
}

void write_row(OutputFile& out, const Problem& problem, Real F) {
  try {
    const auto [VNE, VFE] = solve(problem, F);
    out.row(2, E<10, 3>(F), E<10, 3>(magnitude(VNE)), E<10, 3>(angle(VNE)),
            E<10, 3>(magnitude(VFE)), E<10, 3>(angle(VFE)));
  } catch (const FatalError& error) {
    throw error.within("At F = " + to_text(F) + " Hz");
  }
}

void write_results(OutputFile& out, const Problem& problem, InputFile& frequencies) {
  out.line();
  out.line("OUTPUT CONDUCTOR=", I<2>(problem.IOUT));
  out.line();
  out.row(6, " FREQUENCY    VNEMAG", "VNEANG", "VFEMAG", "VFEANG");

  Real F;  // Hz
  while (frequencies.read_unless_at_end(F)) {
    if (F == 0) frequencies.reject("The frequency F must not be 0");
    write_row(out, problem, F);
  }
}

void run() {
  InputFile in{1, "VEZADOZI.IN"};
  InputFile pul{2, "PUL.DAT"};
  InputFile frequencies{3, "FREQ.IN"};
  OutputFile out{4, "VEZADOZI.OUT"};

  if (const auto problem = read_problem(in, pul, out)) {
    write_results(out, *problem, frequencies);
  } else {
    out.line("INPUT DATA ERROR");
  }
  out.close();
}

}  // namespace
}  // namespace mtl::vezadozi

int main() { return mtl::run_program("VEZADOZI", mtl::vezadozi::run); }

/*
 * Reads GOSTEK's parameters, per-unit-length inductances and source table into a Problem, echoing
 * them to the output file along the way. The conductor count is read first because the matrices
 * and terminations are sized by it. The dielectric constant gives the wave speed, which turns L
 * into the characteristic impedance matrix.
 */
#include "timedomain/gostek/input.hpp"

#include <cmath>

#include "common/line/constants.hpp"
#include "common/line/pul_file.hpp"
#include "timedomain/line_input.hpp"
#include "timedomain/waveform_input.hpp"

namespace mtl::gostek {
namespace {

Real speed_in_medium(Real EPSR) {
  if (EPSR <= 0) throw FatalError{complaint("EPSR", EPSR, "be greater than 0")};
  return V0 / std::sqrt(EPSR);
}

/// In a homogeneous medium L says everything, so C is not read.
ConductorMatrix read_impedance(InputFile& pul, OutputFile& out, int N, Real VP) {
  ConductorMatrix ZC{N};
  read_pul_matrix(pul, "L", N, [&](int i, int j, Real L) {
    echo_pul_entry(out, "L", i, j, L);
    // With one speed for all modes, ZC is that speed times L: 1.66782E-7 H/m in air gives 50 ohm.
    // Each entry fills both halves of the symmetric matrix.
    ZC(i, j) = ZC(j, i) = VP * L;
  });
  return ZC;
}

}  // namespace

Problem read_problem(InputFile& in, InputFile& pul, InputFile& vsvl, OutputFile& out) {
  const int N = read_signal_conductors(in, max_N);
  const Real TOTLEN = in.read_real();
  const Real EPSR = in.read_real();  // relative dielectric constant of the medium
  const int NTD = in.read_integer();
  const int NPD = in.read_integer();
  // Only the upper limit is enforced here; 0 and negative counts pass through to the solver.
  if (NPD > max_NPD) in.reject_outside("NPD", NPD, 1, max_NPD);
  const Connections connections = read_connections(in, N);

  echo_line(out, N, TOTLEN);
  out.line("Dielectric Constant of Medium=", E<12, 5>(EPSR));
  out.line("Number of One-Way Time Delays=", I<3>(NTD));
  out.line("Number of Solution Points per One-Way Delay=", I<3>(NPD));
  echo_driven_conductors(out, connections);
  out.line("Output Conductor =", I<2>(connections.IOUT));
  out.line();
  // Checked after the echo, so a refused EPSR can still be seen in the output.
  const Real VP = speed_in_medium(EPSR);

  // Initializers run in the order written, and three of them read and echo. Moving one would
  // change the order of the output.
  return {.TOTLEN = TOTLEN,
          .VP = VP,
          .NTD = NTD,
          .NPD = NPD,
          .connections = connections,
          .terminations = read_terminations(in, out, N),
          .ZC = read_impedance(pul, out, N, VP),
          .sources = read_source_table(vsvl, out)};
}

}  // namespace mtl::gostek

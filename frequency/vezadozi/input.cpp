/*
 * Fills a Problem in a single pass whose order matters. N, derived from the first value, sets how
 * many positions, losses and termination entries the later steps read, and E0 must be known before
 * the positions because read_positions is told whether there is a field. The matrices come last,
 * from the second file.
 */
#include "frequency/vezadozi/input.hpp"

#include <string>

#include "common/line/conductor_numbers.hpp"
#include "common/line/losses_input.hpp"
#include "common/line/plane_wave_input.hpp"
#include "common/line/pul_file.hpp"

namespace mtl::vezadozi {
namespace {

void echo_header(OutputFile& out, const Problem& problem) {
  // N leaves out the reference conductor, so adding 1 gives back NCOND: N = 2 prints 3.
  out.line("TOTAL NUMBER OF CONDUCTORS=", I<2>(problem.N + 1));
  out.line("LINE LENGTH (meters)=", E<10, 3>(problem.TOTLEN));
  out.line("OUTPUT CONDUCTOR=", I<2>(problem.IOUT));
  out.line("REFERENCE CONDUCTOR IS ", problem.illumination.has_ground_plane()
                                          ? "AN INFINITE GROUND PLANE"
                                          : "ANOTHER CONDUCTOR");
  out.line();
}

void echo_wave(OutputFile& out, Real E0, const WaveAngles& angles) {
  out.line("MAGNITUDE OF VEZADOZI ELECTRIC FIELD=", E<12, 5>(E0), "  Volts/ meter");
  out.line("ELECTRIC FIELD POLARIZATION (THETA)=", E<12, 5>(angles.THETAE), "  Degrees");
  out.line("PROPAGATION DIRECTION (THETA)=", E<12, 5>(angles.THETAP), "  Degrees");
  out.line("PROPAGATION DIRECTION (PHI)=", E<12, 5>(angles.PHIP), "  Degrees");
  out.line();
}

void echo_position_table(OutputFile& out, const Positions& positions) {
  out.line("CONDUCTOR  X COORDINATE (meters)     Y COORDINATE (meters)");
  out.line();
  for (int i = 1; i <= positions.size(); ++i) {
    const auto [X, Y] = positions(i);
    out.line(blanks(2), I<3>(i), blanks(6), E<10, 3>(X), blanks(20), E<10, 3>(Y));
  }
}

Losses read_and_echo_losses(InputFile& in, OutputFile& out, int N) {
  const ConductorLoss reference = read_reference_loss(in);
  out.line("DC RESISTANCE OF REFERENCE CONDUCTOR (OHMS/M)=", E<10, 3>(reference.RDC));
  out.line("BREAK FREQUENCY (HZ)=", E<10, 3>(reference.FB));
  out.line();
  out.line(" I", blanks(6), "RDC", blanks(12), "BREAK FREQUENCY");
  // read_signal_losses calls this while it reads, so the reference values and the heading must be
  // written before it starts.
  const auto echo = [&](int K, const ConductorLoss& loss) {
    out.line(I<2>(K), blanks(2), E<10, 3>(loss.RDC), blanks(10), E<10, 3>(loss.FB));
  };
  return {reference, read_signal_losses(in, N, echo)};
}

/// A null value on a line repeats the value above it.
Termination read_termination(InputFile& in, int N) {
  Termination end{ComplexVector{N}, ComplexMatrix{N}};
  // K, VR and VI outlive each pass of the loop, as do i, j, ZR and ZI below, which lets a null
  // keep the preceding value. Being local, they carry nothing from the near end to the far end.
  int K = 0;
  Real VR;
  Real VI;
  for (int count = 1; count <= N; ++count) {
    read_conductor_number(in, K, N);
    in.continue_read(VR, VI);
    end.V(K) = {VR, VI};
  }
  int i = 0;
  int j = 0;
  Real ZR;
  Real ZI;
  // One triangle with its diagonal is enough, because each value is stored on both sides: N = 3
  // takes 6 entries, and the one for (1, 2) also sets (2, 1).
  for (int count = 1; count <= N * (N + 1) / 2; ++count) {
    read_row_and_column(in, i, j, N);
    in.continue_read(ZR, ZI);
    end.Z(i, j) = end.Z(j, i) = {ZR, ZI};
  }
  return end;
}

void echo_terminations(OutputFile& out, const Termination& near, const Termination& far) {
  // Both forms fill 18 characters, as 9 + 9 or as 1 + 8 + 1 + 8.
  const auto own = [](Complex z) { return E<9, 2>(z.real()) + E<9, 2>(z.imag()); };
  const auto mutual = [](Complex z) { return " " + E<8, 1>(z.real()) + " " + E<8, 1>(z.imag()); };
  const int N = near.Z.order();
  for (int i = 1; i <= N; ++i) {
    out.line(I<2>(i), I<2>(i), own(near.V(i)), own(near.Z(i, i)), own(far.V(i)), own(far.Z(i, i)));
  }
  for_upper_triangle(N, [&](int i, int j) {
    if (i != j) out.row(18, I<2>(i) + I<2>(j), mutual(near.Z(i, j)), mutual(far.Z(i, j)));
  });
}

}  // namespace

std::optional<Problem> read_problem(InputFile& in, InputFile& pul, OutputFile& out) {
  Problem problem;
  Illumination& illumination = problem.illumination;

  const int NCOND = in.read_integer();
  in.read(problem.TOTLEN);
  in.read(illumination.IREF);
  in.read(problem.IOUT);
  const bool known_reference = illumination.IREF == 1 || illumination.IREF == 2;
  // Only values that are too large, or an unknown IREF, leave here; values that are too small go
  // on to require_within. With NCOND = 3, an IOUT of 3 returns nothing, while an IOUT of 0 meets
  // the range 1 to 2 below.
  if (NCOND > max_N + 1 || problem.IOUT >= NCOND || !known_reference) return std::nullopt;
  in.require_within("NCOND", NCOND, 2, max_N + 1);
  const int N = problem.N = NCOND - 1;
  in.require_within("IOUT", problem.IOUT, 1, N);
  echo_header(out, problem);

  in.read(problem.E0);
  illumination.angles = read_wave_angles(in);
  echo_wave(out, problem.E0, illumination.angles);
  illumination.positions = read_positions(in, N, /*has_field=*/problem.E0 != 0);
  echo_position_table(out, illumination.positions);
  problem.losses = read_and_echo_losses(in, out, N);

  out.line();
  out.line("TERMINAL NETWORK CHARACTERIZATION");
  out.row(6, " I J   VSR", "VSI", "ZSR", "ZSI", "VLR", "VLI", "ZLR", "ZLI");
  // Both ends have the same layout, so only the order of these two calls tells near from far.
  problem.near = read_termination(in, N);
  problem.far = read_termination(in, N);
  echo_terminations(out, problem.near, problem.far);

  out.line();
  out.line("PER-UNIT-LENGTH PARAMETERS");
  problem.matrices = read_and_echo_pul(pul, out, N);
  return problem;
}

}  // namespace mtl::vezadozi

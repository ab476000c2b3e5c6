#include "parameters/polvane/wires.hpp"

#include <cmath>
#include <string>

#include "common/fatal_error.hpp"
#include "common/line/constants.hpp"
#include "common/math/arithmetic.hpp"
#include "common/math/gaussj.hpp"

namespace mtl::polvane {
namespace {

using std::log;
using std::sqrt;

constexpr Real MU0_OVER_2PI = 2.0E-7;  // H/m
constexpr Real MU0_OVER_4PI = 1.0E-7;  // H/m

void require_apart(double separation) {
  if (separation <= 0) throw FatalError{"Wires 1 and 2 must not lie at the same point"};
}

double self_inductance(const CrossSection& section, int i) {
  const auto [RW, X, Y] = section.wires(i);
  const Real MUR = section.MUR;
  const Real RREF = section.RREF;
  const std::string wire = "Wire " + to_text(i);

  if (section.IREF == Reference::wire) {
    const double D2 = X * X + Y * Y;
    if (D2 == 0) throw FatalError{wire + " must not lie at the centre of the reference wire"};
    return MU0_OVER_2PI * MUR * log(D2 / (RW * RREF));
  }
  if (section.IREF == Reference::ground_plane) {
    if (X <= 0) throw FatalError{wire + " must lie above the ground plane, but X is " + to_text(X)};
    return MU0_OVER_2PI * MUR * log(2 * X / RW);
  }
  if (std::abs(X) >= RREF) {
    throw FatalError{wire + " must lie inside the shield, but X is " + to_text(X / MIL) +
                     " mils and RREF is " + to_text(RREF / MIL)};
  }
  return MU0_OVER_2PI * MUR * log((RREF * RREF - X * X) / (RREF * RW));
}

double mutual_inductance(const CrossSection& section, const Wire& i, const Wire& j) {
  const Real MUR = section.MUR;
  const Real RREF = section.RREF;

  if (section.IREF == Reference::shield) {
    // Wire i's distances to the image of wire j in the shield, and to wire j itself. In this form
    // either wire may lie on the axis.
    const double c = std::cos(i.Y - j.Y);
    const double NUM = square(RREF * RREF) + square(i.X * j.X) - 2 * i.X * j.X * (RREF * RREF) * c;
    const double DEN = j.X * j.X + i.X * i.X - 2 * i.X * j.X * c;
    require_apart(DEN);
    return MU0_OVER_2PI * MUR * log(sqrt(NUM / DEN) / RREF);
  }

  const double D2 = square(i.Y - j.Y) + square(i.X - j.X);
  require_apart(D2);
  if (section.IREF == Reference::ground_plane) {
    return MU0_OVER_4PI * MUR * log(1 + 4 * i.X * j.X / D2);
  }
  const double DI = sqrt(i.X * i.X + i.Y * i.Y);
  const double DJ = sqrt(j.X * j.X + j.Y * j.Y);
  const double DIJ = sqrt(D2);
  return MU0_OVER_2PI * MUR * log(DI * DJ / (DIJ * RREF));
}

/// Wires that keep clear of each other store energy for any currents, so their L is positive
/// definite, but for the sign of MUR. A MUR of 0 makes L zero whatever the geometry.
void require_no_overlap(const CrossSection& section, const ConductorMatrix& L) {
  if (L.order() == 0 || section.MUR == 0) return;
  const bool is_definite =
      L(1, 1) * section.MUR > 0 && (L.order() == 1 || L(1, 1) * L(2, 2) > square(L(1, 2)));
  if (is_definite) return;
  throw FatalError{
      "The wires overlap each other or the reference, so L is not positive definite: with IREF = " +
      to_text(static_cast<int>(section.IREF)) + ", X is in " +
      (section.IREF == Reference::shield ? "mils" : "metres")};
}

}  // namespace

PerUnitLength per_unit_length(const CrossSection& section) {
  const int N = section.wires.size();
  ConductorMatrix L{N};
  for (int i = 1; i <= N; ++i) {
    L(i, i) = self_inductance(section, i);
    for (int j = 1; j < i; ++j) {
      L(i, j) = L(j, i) = mutual_inductance(section, section.wires(j), section.wires(i));
    }
  }
  check_arithmetic();
  require_no_overlap(section, L);

  // In a homogeneous medium L C = mu eps.
  const ConductorMatrix LW = GAUSSJ(L, "L, with MUR = " + to_text(section.MUR) + ",");
  const double mu_eps = section.MUR * section.EPSR / V0SQ;
  return {L, {N, [&](int i, int j) { return mu_eps * LW(i, j); }}};
}

}  // namespace mtl::polvane

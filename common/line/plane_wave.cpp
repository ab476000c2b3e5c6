/*
 * Turns the angles of a wave into field and travel vectors, and those into what a unit field puts
 * on one conductor. The vectors are returned as doubles, but first_order_pickup rounds them to
 * Real before it multiplies them by the position.
 */
#include "common/line/plane_wave.hpp"

#include <cmath>

#include "common/line/constants.hpp"

namespace mtl {
namespace {

using std::cos;
using std::sin;

WaveAngles in_radians(const WaveAngles& degrees) {
  return {degrees.THETAE / RADDEG, degrees.THETAP / RADDEG, degrees.PHIP / RADDEG};
}

struct RoundedComponents {
  Real x;
  Real y;
  Real z;
};

RoundedComponents rounded(const Components& v) { return {v.x, v.y, v.z}; }

}  // namespace

Components electric_field(const WaveAngles& angles, Real E0) {
  const auto [THETAE, THETAP, PHIP] = in_radians(angles);
  return {sin(THETAP) * (sin(THETAE) * E0),
          -((sin(PHIP) * cos(THETAE) + cos(PHIP) * (cos(THETAP) * sin(THETAE))) * E0),
          (cos(PHIP) * cos(THETAE) - sin(PHIP) * (cos(THETAP) * sin(THETAE))) * E0};
}

Components along_travel(const WaveAngles& angles, double length) {
  const auto [THETAE, THETAP, PHIP] = in_radians(angles);
  // The angles say where the wave comes from, so the vector is negated: THETAP = 0 gives -length
  // along x.
  return {cos(THETAP) * -length,                //
          (cos(PHIP) * sin(THETAP)) * -length,  //
          (sin(PHIP) * sin(THETAP)) * -length};
}

Components slowness(const WaveAngles& angles) { return along_travel(angles, V0_INVERSE); }

Pickup first_order_pickup(const Illumination& illumination, int conductor) {
  const auto [EX, EY, EZ] = rounded(electric_field(illumination.angles, 1));
  const auto [PX, PY, PZ] = rounded(slowness(illumination.angles));
  const auto [X, Y] = illumination.positions(conductor);

  // Over a ground plane the path runs from the conductor's image: twice its height, along x only.
  if (illumination.has_ground_plane()) return {2 * (EX * X), 2 * (X * PX) * EZ};
  // The path starts at the origin. With EX = 1, EY = 0 and X = 0.01 the transverse part is 0.01,
  // against 0.02 over a ground plane.
  return {EY * Y + EX * X, (Y * PY + X * PX) * EZ};
}

}  // namespace mtl

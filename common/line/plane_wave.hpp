// An incident uniform plane wave and the cross-section that it meets. z runs along the line from
// the near end; the reference is a conductor at x = y = 0, or the ground plane x = 0.
#pragma once

#include "common/math/conductor_matrix.hpp"

namespace mtl {

/// The wave comes from (cos THETAP, sin THETAP cos PHIP, sin THETAP sin PHIP).
struct WaveAngles {
  Real THETAE;  ///< polarisation, degrees; at 0 the field lies along (0, -sin PHIP, cos PHIP)
  Real THETAP;  ///< from the x axis, degrees
  Real PHIP;    ///< about the x axis, from y toward z, degrees
};

struct Position {
  Real X;  ///< m; over a ground plane, the height
  Real Y;  ///< m
};

using Positions = Vector<max_signal_conductors, Position>;

struct Illumination {
  int IREF = 0;  ///< reference type: 2 is a ground plane, anything else a conductor at the origin
  WaveAngles angles;
  Positions positions;  ///< of the signal conductors

  bool has_ground_plane() const { return IREF == 2; }
};

/// A vector in space that has not been rounded to single precision.
struct Components {
  double x;
  double y;
  double z;
};

/// The electric field of a wave of amplitude E0.
Components electric_field(const WaveAngles& angles, Real E0);

/// The vector of the given length that points the way the wave travels.
Components along_travel(const WaveAngles& angles, double length);

/// The direction of travel over the speed of light, s/m.
Components slowness(const WaveAngles& angles);

/// What a unit field puts on one conductor, to first order in the size of the cross-section.
struct Pickup {
  double transverse;    ///< the field integrated from the reference to the conductor, m
  double longitudinal;  ///< EZ times the wave's delay between the two, s
};

Pickup first_order_pickup(const Illumination& illumination, int conductor);

}  // namespace mtl

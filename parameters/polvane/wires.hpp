// Round wires in a homogeneous medium, thin against the distances between them, so that the
// current is uniform round each and the inductances have closed forms.
#pragma once

#include "common/line/per_unit_length.hpp"
#include "common/math/vector.hpp"

namespace mtl::polvane {

inline constexpr int max_wires = 2;

/// The reference conductor, numbered as in the input.
enum class Reference { wire = 1, ground_plane = 2, shield = 3 };

/// | reference    | X                                | Y                           |
/// | wire         | x from the reference's centre, m | y from its centre, m        |
/// | ground plane | height above the plane, m        | position along the plane, m |
/// | shield       | distance from the axis, m        | angle, rad                  |
struct Wire {
  Real RW;  ///< radius, m
  Real X;
  Real Y;
};

struct CrossSection {
  int NW = 0;  ///< number of wires as given; less than 1 means none
  Reference IREF = Reference::wire;
  Real EPSR;  ///< relative permittivity of the medium
  Real MUR;   ///< relative permeability of the medium
  Real RREF;  ///< radius of the reference wire or the shield, m
  Vector<max_wires, Wire> wires;
};

/// L from the closed forms, and C from L. Ends the run if a wire lies where it cannot.
PerUnitLength per_unit_length(const CrossSection& section);

}  // namespace mtl::polvane

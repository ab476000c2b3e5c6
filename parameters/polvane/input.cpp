/*
 * Reads a set of wires and their reference conductor, and writes them back in the units of the
 * input. IREF governs both directions: it decides what a wire's X and Y mean, how they are
 * converted and under which titles they appear. Inside a shield they are a radius in metres and an
 * angle in radians; otherwise they are coordinates in metres.
 */
#include "parameters/polvane/input.hpp"

#include <algorithm>
#include <string>

#include "common/line/conductor_numbers.hpp"
#include "common/line/constants.hpp"
#include "parameters/dimension.hpp"

namespace mtl::polvane {
namespace {

Wire read_wire(InputFile& in, Reference IREF) {
  // Braces evaluate their items from left to right, so RW, X and Y are taken in file order;
  // function arguments would not guarantee that.
  Wire wire{read_dimension(in, "RW", Allowed::more_than_zero), in.read_real(), in.read_real()};
  if (IREF == Reference::shield) {
    wire.X = wire.X * MIL;
    // Degrees become radians: 180 is stored as about 3.1416.
    wire.Y = wire.Y / RADDEG;
  }
  return wire;
}

Vector<max_wires, Wire> read_wires(InputFile& in, int NW, Reference IREF) {
  Vector<max_wires, Wire> wires{NW};
  // Wires may come in any order. NW different numbers from 1 to NW fill every place, whereas a
  // repeated one would leave another wire unset.
  Vector<max_wires, bool> given{NW};
  for (int count = 1; count <= NW; ++count) {
    const int IWIRE = in.read_integer("The wire number IWIRE", 1, NW);
    require_once(in, "The wire number", IWIRE, given);
    wires(IWIRE) = read_wire(in, IREF);
  }
  return wires;
}

void echo_reference(OutputFile& pul, const CrossSection& section) {
  const auto titles = [&](const char* third, const char* fourth) {
    pul.row(2, "WIRE #", "WIRE RADIUS (mils)", third, fourth);
  };
  switch (section.IREF) {
    case Reference::wire:
      pul.line("REFERENCE CONDUCTOR IS A WIRE WITH RADIUS (mils)=", E<10, 3>(section.RREF / MIL));
      pul.line();
      titles("X COORDINATE (meters)", "Y COORDINATE (meters)");
      break;
    case Reference::ground_plane:
      pul.line("REFERENCE CONDUCTOR IS A GROUND PLANE");
      titles("Y COORDINATE (meters)", "HEIGHT ABOVE GND (meters)");
      break;
    case Reference::shield:
      pul.line("REFERENCE CONDUCTOR IS A SHIELD WITH RADIUS (mils)=", E<10, 3>(section.RREF / MIL));
      titles("POSITION RADIUS (mils)", "POSITION ANGLE (degrees)");
      break;
  }
}

std::string position_columns(const Wire& wire, Reference IREF) {
  if (IREF == Reference::wire) return E<10, 3>(wire.X) + blanks(13) + E<10, 3>(wire.Y);
  // X is the height above the plane, so Y goes first to match the titles.
  if (IREF == Reference::ground_plane) return E<10, 3>(wire.Y) + blanks(14) + E<10, 3>(wire.X);
  return E<10, 3>(wire.X / MIL) + blanks(14) + E<10, 3>(wire.Y * RADDEG);
}

}  // namespace

std::optional<CrossSection> read_cross_section(InputFile& in) {
  CrossSection section;
  in.read(section.NW);
  const int IREF = in.read_integer();
  in.read(section.EPSR);
  in.read(section.MUR);
  if (IREF < 1 || IREF > 3 || section.NW > max_wires) return std::nullopt;

  // The cast relies on the range test above.
  section.IREF = static_cast<Reference>(IREF);
  // RREF has its place in the file even when it is not used, so it is still read, but then any
  // value will do.
  const bool uses_RREF = section.NW >= 1 && section.IREF != Reference::ground_plane;
  section.RREF =
      read_dimension(in, "RREF", uses_RREF ? Allowed::more_than_zero : Allowed::anything);
  // A negative NW counts as no wires.
  section.wires = read_wires(in, std::max(section.NW, 0), section.IREF);
  return section;
}

void echo_cross_section(OutputFile& pul, const CrossSection& section) {
  pul.empty_lines(2);
  pul.line("NUMBER OF WIRES=", I<3>(section.NW));
  pul.line("RELATIVE PERMITTIVITY OF HOMOGENEOUS MEDIUM=", F<5, 1>(section.EPSR));
  pul.line("RELATIVE PERMEABILITY OF HOMOGENEOUS MEDIUM=", F<5, 1>(section.MUR));
  echo_reference(pul, section);
  for (int i = 1; i <= section.NW; ++i) {
    const Wire& wire = section.wires(i);
    pul.line(I<3>(i), blanks(7), E<10, 3>(wire.RW / MIL), blanks(11),
             position_columns(wire, section.IREF));
  }
}

}  // namespace mtl::polvane

// What is connected to the two ends of the line.
#pragma once

#include "common/math/conductor_matrix.hpp"

namespace mtl {

/// With I the currents into the line, an end's voltages are its sources less R I.
struct Terminations {
  ConductorMatrix RS;  ///< near-end resistance matrix, ohm
  ConductorMatrix RL;  ///< far-end resistance matrix, ohm
};

/// Which conductors are driven, and which is watched.
struct Connections {
  int ISRC = 0;   ///< has the source VS(t) at its near end
  int ILOAD = 0;  ///< has the source VL(t) at its far end
  int IOUT = 0;   ///< its voltages are tabulated
};

/// The voltages at the two ends of one conductor, V.
struct EndVoltages {
  Real VNE;  ///< near end
  Real VFE;  ///< far end
};

}  // namespace mtl

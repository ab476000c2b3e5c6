// What the incident wave induces in each mode, gathered into one source at each end of the line.
#pragma once

#include "common/line/plane_wave.hpp"
#include "common/math/diag.hpp"

namespace mtl::voskelin {

struct DrivenMode {
  Real ZC;  ///< characteristic impedance, ohm
  Real TD;  ///< the mode's one-way delay, s
  Real TZ;  ///< the time that the incident wave takes from the near end to the far end, s
  Real W1;  ///< near-end source per unit rate of change of the field, m s
  Real W2;  ///< the same at the far end
};

using DrivenModes = Vector<max_signal_conductors, DrivenMode>;

/// TZ; negative if the wave reaches the far end first.
Real passing_time(const WaveAngles& angles, Real TOTLEN);

DrivenModes drive_modes(const Modes& modes, const Illumination& illumination, Real TOTLEN);

}  // namespace mtl::voskelin

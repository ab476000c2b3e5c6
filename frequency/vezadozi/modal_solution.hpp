// The terminated line at one frequency. With IP and IM the amplitudes of the forward and backward
// modal waves at the near end, and VF and IF what the incident field forces at the far end,
//
//   V(0) = ZCT (IP + IM)       V(TOTLEN) = ZCT (EM IP + EP IM) + VF
//   I(0) = TMODE (IP - IM)     I(TOTLEN) = TMODE (EM IP - EP IM) + IF
//
// and the two terminations give 2 N equations for IP and IM.
#pragma once

#include "frequency/vezadozi/problem.hpp"

namespace mtl::vezadozi {

/// The output conductor's voltages, V.
struct EndPhasors {
  Complex VNE;  ///< near end
  Complex VFE;  ///< far end
};

/// F is in Hz, and not 0.
EndPhasors solve(const Problem& problem, Real F);

}  // namespace mtl::vezadozi

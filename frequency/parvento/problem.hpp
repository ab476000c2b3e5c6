// A periodic train of trapezoidal pulses, and a transfer function tabulated at its harmonics.
#pragma once

#include "common/math/vector.hpp"

namespace mtl::parvento {

inline constexpr int max_harmonics = 1000;

/// The transfer function at one harmonic.
struct Transfer {
  Real HMAG;  ///< magnitude
  Real HANG;  ///< angle, degrees
};

struct Problem {
  int NH = 0;     ///< number of harmonics as given; less than 1 means none
  Real PEAK;      ///< height of the pulses
  Real F0;        ///< repetition frequency, Hz
  Real DUTY;      ///< width between the half-amplitude points, as a fraction of the period
  Real TRISE;     ///< rise and fall time, s; a rise starts at time 0
  Real TFINAL;    ///< final solution time, s
  Real TSTEP;     ///< time increment, s
  Real VDC;       ///< the transfer function at zero frequency
  int NTIME = 0;  ///< number of time points
  Vector<max_harmonics, Transfer> transfer;
};

}  // namespace mtl::parvento

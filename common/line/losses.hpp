// Conductor losses: a dc resistance, and the break frequency at which the skin-effect resistance
// has grown to equal it.
#pragma once

#include "common/math/conductor_matrix.hpp"

namespace mtl {

struct ConductorLoss {
  Real RDC;  ///< dc resistance, ohm/m
  Real FB;   ///< break frequency as given, Hz

  /// The break frequency as used, Hz: a 0 stands for 1 Hz.
  Real break_frequency() const { return FB == 0 ? Real{1} : FB; }
};

using SignalLosses = Vector<max_signal_conductors, ConductorLoss>;

/// Every current returns through the reference, so its loss enters every entry of an impedance
/// matrix; a signal conductor's enters only its own diagonal entry.
struct Losses {
  ConductorLoss reference;  ///< RDC0 and FB0
  SignalLosses signal;
};

}  // namespace mtl

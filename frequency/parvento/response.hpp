// The output of the transfer function: the pulse train's Fourier series, each harmonic scaled and
// shifted by the table.
#pragma once

#include <complex>

#include "frequency/parvento/problem.hpp"

namespace mtl::parvento {

class Response {
 public:
  explicit Response(const Problem& problem);

  /// The output at TIME, s, in the unit of PEAK.
  Real VOUT(Real TIME) const;

 private:
  Real F0_;
  double mean_;
  Vector<max_harmonics, std::complex<double>> harmonics_;  ///< the output's phasors
};

}  // namespace mtl::parvento

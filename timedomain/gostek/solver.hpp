// The method of characteristics. With I the currents into the line at an end, that end sends the
// wave V + ZC I, and the wave V - ZC I that arrives there is what the other end sent a delay ago.
#pragma once

#include <cstdint>

#include "timedomain/gostek/problem.hpp"

namespace mtl::gostek {

/// The line starts at rest, and the first point is at time 0.
class Solver {
 public:
  explicit Solver(const Problem& problem);

  /// T, the time of the point that advance will solve, s.
  Real time() const { return static_cast<double>(KOUNT_) * DT_; }

  /// Solves one point and returns the output conductor's voltages there.
  EndVoltages advance(SourceVoltages sources);

 private:
  /// How a termination R turns its source and the arriving wave into the wave that it sends.
  struct LineEnd {
    ConductorMatrix G;  ///< reflection, (R - ZC) (R + ZC)^-1: GS or GL
    ConductorMatrix T;  ///< transmission, 2 ZC (R + ZC)^-1: TS or TL
    int driven;         ///< the conductor that has the source

    ConductorVector send(Real source, const ConductorVector& arriving) const;
  };

  static LineEnd line_end(const ConductorMatrix& R, const ConductorMatrix& ZC, int driven,
                          const char* name);

  /// The waves on their way to an end, one for each point of a delay.
  using WavesUnderWay = Vector<max_NPD, ConductorVector>;

  int IOUT_;
  Real DT_;  ///< time step, s
  LineEnd near_;
  LineEnd far_;

  std::int64_t KOUNT_ = 0;  ///< points solved so far
  WavesUnderWay AN_;        ///< to the near end
  WavesUnderWay AF_;        ///< to the far end
};

}  // namespace mtl::gostek

/*
 * Sums the conductors' pickup of the wave into each mode, giving the strengths W1 and W2 that the
 * mode block divides by TD + TZ and TD - TZ.
 */
#include "spice/voskelin/field_sources.hpp"

namespace mtl::voskelin {

Real passing_time(const WaveAngles& angles, Real TOTLEN) { return slowness(angles).z * TOTLEN; }

DrivenModes drive_modes(const Modes& modes, const Illumination& illumination, Real TOTLEN) {
  const int N = modes.TI.order();
  const Real TZ = passing_time(illumination.angles, TOTLEN);

  const auto drive_mode = [&](int i) {
    const Real TD = TOTLEN / modes.velocity(i);
    Real S1;
    Real S2;
    for (int j = 1; j <= N; ++j) {
      const auto [transverse, longitudinal] = first_order_pickup(illumination, j);
      const Real TI = modes.TI(j, i);
      S1 = S1 + longitudinal * TI * TOTLEN;
      S1 = S1 - (TD + TZ) * transverse * TI;
      S2 = S2 + longitudinal * TI * TOTLEN;
      // With TZ = TD this term vanishes, and W2 keeps only the longitudinal part, which the mode
      // block applies to the field's derivative instead of dividing by zero.
      S2 = S2 + (TD - TZ) * transverse * TI;
    }
    return DrivenMode{.ZC = modes.ZC(i), .TD = TD, .TZ = TZ, .W1 = S1, .W2 = S2};
  };
  return {N, drive_mode};
}

}  // namespace mtl::voskelin

/*
 * Solves a line backwards from an assumed 1 V at its far end and scales both ends to a 1 V source,
 * and treats an equal pair as two such lines, one per mode.
 */
#include "tests/support/closed_forms.hpp"

#include "tests/support/table.hpp"

namespace mtl::test {

Ends driven_line(Phasor Z, Phasor Y, Phasor ZS, Phasor ZL) {
  const Phasor Z0 = std::sqrt(Z / Y);
  // Taken from Z0, not from a second root, so the two signs agree and the products with sinh come
  // out the same on either branch.
  const Phasor gamma_length = Z / Z0;
  const Phasor near_voltage = std::cosh(gamma_length) + Z0 / ZL * std::sinh(gamma_length);
  const Phasor near_current = std::sinh(gamma_length) / Z0 + std::cosh(gamma_length) / ZL;
  const Phasor source = near_voltage + ZS * near_current;  // all three for 1 V at the far end
  return {near_voltage / source, 1.0 / source};
}

Ends pair_crosstalk(const std::string& pul, double length, double frequency, PairLoad ZS,
                    PairLoad ZL) {
  const Phasor j_omega_length{0, 2 * pi * frequency * length};
  const auto mode = [&](double sign) {
    const auto modal = [&](const char* matrix) {
      return pul_entry(pul, matrix, 1, 1) + sign * pul_entry(pul, matrix, 1, 2);
    };
    return driven_line(j_omega_length * modal("L"), j_omega_length * modal("C"),
                       ZS.own + sign * ZS.mutual, ZL.own + sign * ZL.mutual);
  };
  const Ends even = mode(+1);
  const Ends odd = mode(-1);
  // A source of 1 V on one conductor is 0.5 V in each mode. The sum of the modes gives the driven
  // conductor, the difference the quiet one.
  return {(even.near - odd.near) / 2.0, (even.far - odd.far) / 2.0};
}

}  // namespace mtl::test

#include "tests/support/closed_forms.hpp"

namespace mtl::test {

Ends driven_line(Phasor Z, Phasor Y, Phasor ZS, Phasor ZL) {
  const Phasor Z0 = std::sqrt(Z / Y);
  const Phasor gamma_length = Z / Z0;
  const Phasor near_voltage = std::cosh(gamma_length) + Z0 / ZL * std::sinh(gamma_length);
  const Phasor near_current = std::sinh(gamma_length) / Z0 + std::cosh(gamma_length) / ZL;
  const Phasor source = near_voltage + ZS * near_current;  // all three for 1 V at the far end
  return {near_voltage / source, 1.0 / source};
}

}  // namespace mtl::test

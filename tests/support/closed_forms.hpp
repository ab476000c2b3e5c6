// Textbook answers for a single line, written without the suite's code.
#pragma once

#include <complex>
#include <numbers>

namespace mtl::test {

using Phasor = std::complex<double>;

inline constexpr double pi = std::numbers::pi;
inline constexpr double light_speed = 299'792'458;
inline constexpr double mu0 = 4e-7 * pi;

struct Ends {
  Phasor near;
  Phasor far;
};

/// A line of series impedance Z and shunt admittance Y in all, driven by 1 V behind ZS.
Ends driven_line(Phasor Z, Phasor Y, Phasor ZS, Phasor ZL);

}  // namespace mtl::test

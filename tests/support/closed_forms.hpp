// Textbook answers for a single line and an equal pair, written without the suite's code.
#pragma once

#include <complex>
#include <numbers>
#include <string>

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

/// The impedance matrix at one end of an equal pair, ohm.
struct PairLoad {
  Phasor own;
  Phasor mutual = 0;
};

/// The quiet conductor of the equal, lossless pair in `pul`, from its even and odd modes, when the
/// other is driven by 1 V behind ZS.
Ends pair_crosstalk(const std::string& pul, double length, double frequency, PairLoad ZS,
                    PairLoad ZL);

}  // namespace mtl::test

#include "frequency/vezadozi/field_sources.hpp"

#include <cmath>

#include "common/line/constants.hpp"

namespace mtl::vezadozi {
namespace {

constexpr Complex j{0, 1};

/// exp(z) - 1. The plain difference would lose the tiny z of an electrically very short line.
Complex exp_minus_one(Complex z) {
  if (std::norm(z) < square(1E-5)) return z + z * z / 2.0 + z * z * z / 6.0;
  return std::exp(z) - 1.0;
}

/// exp(rate u) integrated over u from 0 to `length`.
Complex integral_of_exp(Complex rate, double length) {
  return rate == 0.0 ? length : exp_minus_one(rate * length) / rate;
}

}  // namespace

FieldRecord field_record(const Illumination& illumination, Real E0, Real TOTLEN, double OMEGA) {
  const double BETA = OMEGA * V0_INVERSE;
  const auto [EX, EY, EZ] = electric_field(illumination.angles, E0);
  const auto [BX, BY, BZ] = along_travel(illumination.angles, BETA);
  return {EX, EY, EZ, BX, BY, BZ, TOTLEN, illumination.has_ground_plane()};
}

ConductorTerms conductor_terms(const FieldRecord& field, Position position) {
  const auto& [EX, EY, EZ, BX, BY, BZ, TOTLEN, ground_plane] = field;
  const auto [X, Y] = position;

  // The mean phase factor on the way from the origin to the conductor.
  const Complex T1 = j * (BY * Y + BX * X);
  const Complex F1 = integral_of_exp(-T1, 1);
  if (!ground_plane) {
    return {.S = (EY * Y + EX * X) * F1, .A0 = double{EZ} * (std::exp(-T1) - 1.0)};
  }

  // The same on the way from the image at (-X, Y) to the origin.
  const Complex T2 = j * (BX * X - BY * Y);
  const Complex F2 = integral_of_exp(T2, 1);
  return {.S = (EX * X - EY * Y) * F2 + (EX * X + EY * Y) * F1,
          .A0 = -(j * (2 * EZ * std::sin(BX * X)) * std::exp(j * (BY * -Y)))};
}

ModeTerms mode_terms(const FieldRecord& field, Complex GAMMA) {
  const double TOTLEN = field.TOTLEN;
  const Complex D1 = GAMMA + j * field.BZ;
  const Complex D2 = GAMMA - j * field.BZ;
  return {.EP = std::exp(GAMMA * TOTLEN),
          .EM = std::exp(GAMMA * -TOTLEN),
          .P1 = integral_of_exp(-D1, TOTLEN),
          .P2 = integral_of_exp(D2, TOTLEN)};
}

Complex ETL(const FieldRecord& field, const ConductorTerms& conductor) {
  return conductor.S * std::exp(j * (field.BZ * -field.TOTLEN));
}

Complex ETP(const ModeTerms& mode, const ConductorTerms& conductor) {
  return (mode.EP + mode.EM) * (0.5 * conductor.S);
}

Complex ETM(const ModeTerms& mode, const ConductorTerms& conductor) {
  return (mode.EP - mode.EM) * (0.5 * conductor.S);
}

Complex ELP(const ModeTerms& mode, const ConductorTerms& conductor) {
  return (mode.EP * mode.P1 + mode.EM * mode.P2) * (0.5 * conductor.A0);
}

Complex ELM(const ModeTerms& mode, const ConductorTerms& conductor) {
  return (mode.EP * mode.P1 - mode.EM * mode.P2) * (0.5 * conductor.A0);
}

}  // namespace mtl::vezadozi

// The sources that an incident plane wave sets up along the line at one frequency. All five terms
// are in volts, for one conductor and, ETL apart, one mode.
#pragma once

#include "common/line/plane_wave.hpp"
#include "frequency/vezadozi/complex_matrix.hpp"

namespace mtl::vezadozi {

/// The field is (EX, EY, EZ) exp(-j (BX x + BY y + BZ z)).
struct FieldRecord {
  Real EX, EY, EZ;    ///< V/m
  double BX, BY, BZ;  ///< rad/m
  Real TOTLEN;        ///< line length, m
  bool ground_plane;  ///< whether the reference is one
};

FieldRecord field_record(const Illumination& illumination, Real E0, Real TOTLEN, double OMEGA);

/// The field that one conductor sees at the near end. Over a ground plane both terms are taken
/// from the conductor's image rather than from the reference.
struct ConductorTerms {
  Complex S;   ///< the transverse field integrated from the reference to the conductor, V
  Complex A0;  ///< the longitudinal field at the conductor less that at the reference, V/m
};

ConductorTerms conductor_terms(const FieldRecord& field, Position position);

/// How one mode carries what is induced along the line to its far end.
struct ModeTerms {
  Complex EP;  ///< exp(GAMMA TOTLEN)
  Complex EM;  ///< exp(-GAMMA TOTLEN)
  Complex P1;  ///< exp(-(GAMMA + j BZ) z) integrated over the line, m
  Complex P2;  ///< exp((GAMMA - j BZ) z) integrated over the line, m
};

ModeTerms mode_terms(const FieldRecord& field, Complex GAMMA);

/// S at the far end.
Complex ETL(const FieldRecord& field, const ConductorTerms& conductor);

/// S cosh(GAMMA TOTLEN)
Complex ETP(const ModeTerms& mode, const ConductorTerms& conductor);

/// S sinh(GAMMA TOTLEN)
Complex ETM(const ModeTerms& mode, const ConductorTerms& conductor);

/// A0 cosh(GAMMA (TOTLEN - z)) exp(-j BZ z), integrated over the line.
Complex ELP(const ModeTerms& mode, const ConductorTerms& conductor);

/// A0 sinh(GAMMA (TOTLEN - z)) exp(-j BZ z), integrated over the line.
Complex ELM(const ModeTerms& mode, const ConductorTerms& conductor);

}  // namespace mtl::vezadozi

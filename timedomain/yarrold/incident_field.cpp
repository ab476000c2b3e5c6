/*
 * Samples the waveform along the line, delayed by z * PZ_, and forms the differences that drive
 * the solver. The samples at the nodes and at the cell middles are kept separately, and each set
 * moves on only when its own function is called. A time difference therefore needs just one new
 * evaluation at each point.
 */
#include "timedomain/yarrold/incident_field.hpp"

#include <utility>

namespace mtl::yarrold {

// The samples start at step 0, which is t = -DT_ for the nodes and -DT_ / 2 for the middles, so
// step 1 yields the changes up to 0 and DT_ / 2. They call E0, so waveform_, PZ_ and DT_ must stay
// declared before them.
IncidentField::IncidentField(const Problem& problem)
    : waveform_(problem.field.TTAB, problem.field.ETAB, "E0"),
      PZ_(slowness(problem.angles).z),
      DZ_(problem.grid.DZ()),
      DT_(problem.grid.DT()),
      nodes_(problem.grid.NDZ + 1, [&](int k) { return (k - 1) * DZ_; }),
      middles_(problem.grid.NDZ, [&](int k) { return (2 * k - 1) * DZ_ * 0.5; }),
      at_nodes_(nodes_.size(), [&](int k) { return E0(time(0), nodes_(k)); }),
      at_middles_(middles_.size(), [&](int k) { return E0(time_after(0), middles_(k)); }) {}

AlongLine<> IncidentField::node_differences(std::int64_t ISTEP) {
  return resample(at_nodes_, nodes_, time(ISTEP));
}

CellDifferences IncidentField::cell_differences(std::int64_t ISTEP) {
  const Real T = time(ISTEP);
  // With DZ_ = 2, cell 3 has its middle at 5 and its edges at 4 and 6.
  const auto across_cell = [&](int k) {
    return E0(T, middles_(k) + DZ_ * 0.5) - E0(T, middles_(k) - DZ_ * 0.5);
  };
  return {.DZE = {middles_.size(), across_cell},
          .DTE = resample(at_middles_, middles_, time_after(ISTEP))};
}

// The exchange stores the new sample and hands back the old one, so a repeated call for the same t
// would return zeros.
AlongLine<> IncidentField::resample(AlongLine<>& values, const AlongLine<>& z, Real t) const {
  return {z.size(), [&](int k) {
            const Real value = E0(t, z(k));
            return value - std::exchange(values(k), value);
          }};
}

}  // namespace mtl::yarrold

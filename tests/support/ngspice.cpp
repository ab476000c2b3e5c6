/*
 * Writes a test bench around a generated subcircuit, runs ngspice on it in batch mode and reads
 * back the voltages of one conductor. simulate does this for both kinds of analysis; step_response
 * and ac_sweep supply the source and the analysis line. A transient row holds the time and two
 * voltages, an ac row the frequency and two complex voltages.
 */
#include "tests/support/ngspice.hpp"

#include <sstream>
#include <stdexcept>

#include "common/fatal_error.hpp"
#include "tests/support/folder.hpp"

namespace mtl::test {
namespace {

Table simulate(const Bench& bench, int conductor, const std::string& source,
               const std::string& analysis) {
  const bool has_field_port = bench.subcircuit == "INC";
  std::ostringstream circuit;
  // SPICE takes the first line as a title, so it must not hold an element.
  circuit << "test bench\n.include LINE.OUT\nVS source 0 " << source << "\nXLINE";
  if (has_field_port) circuit << " source";
  // Subcircuit nodes go by position: the field port if there is one, then all near ends, then all
  // far ends.
  for (const char* end : {" near", " far"}) {
    for (int i = 1; i <= bench.N; ++i) {
      circuit << end << i;
    }
  }
  circuit << ' ' << bench.subcircuit << '\n';
  for (int i = 1; i <= bench.N; ++i) {
    // With a field port the source drives that instead, and every near-end resistor goes to
    // ground.
    const char* behind = i == 1 && !has_field_port ? " source " : " 0 ";
    circuit << "RS" << i << " near" << i << behind << bench.R << '\n';
    circuit << "RL" << i << " far" << i << " 0 " << bench.R << '\n';
  }
  circuit << analysis << "\n.control\nset wr_singlescale\nset wr_vecnames\nrun\n"
          << "wrdata result v(near" << conductor << ") v(far" << conductor
          << ")\nquit\n.endc\n.end\n";

  const Folder folder{{{"LINE.OUT", bench.netlist}, {"bench.cir", circuit.str()}}};
  const Exit exit = folder.execute({"ngspice", "-b", "bench.cir"});
  const std::string result = folder.read("result");
  // A result file that was never written reads as empty, so a zero status alone is not enough.
  if (exit.status != 0 || result.empty()) {
    throw std::runtime_error{"ngspice failed:\n" + exit.standard_output + exit.standard_error};
  }
  return table_after("v(near", result);
}

}  // namespace

Table step_response(const Bench& bench, int conductor, double edge, double final_time) {
  // An edge of 1 ns gives 10 ps, used both as the printing step and as the largest internal step.
  const std::string step = to_text(edge / 100);
  // Without minbreak, the nearly equal delays of a homogeneous line can stall the simulation.
  return simulate(bench, conductor, "PWL(0 0 " + to_text(edge) + " 1)",
                  ".options minbreak=" + to_text(edge / 10000) + "\n.tran " + step + " " +
                      to_text(final_time) + " 0 " + step);
}

std::vector<AcPoint> ac_sweep(const Bench& bench, int conductor, const std::string& sweep) {
  std::vector<AcPoint> points;
  for (const Row& row : simulate(bench, conductor, "DC 0 AC 1", ".ac " + sweep)) {
    // wrdata writes a complex vector as its real and imaginary parts, hence five columns.
    points.push_back({row.at(0), {{row.at(1), row.at(2)}, {row.at(3), row.at(4)}}});
  }
  return points;
}

}  // namespace mtl::test

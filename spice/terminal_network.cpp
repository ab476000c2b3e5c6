#include "spice/terminal_network.hpp"

#include "spice/netlist.hpp"

namespace mtl {
namespace {

/// The continuation lines of a source whose value is the sum over j of weight(j) times control(j).
template <class Control, class Weight>
void write_linear_combination(OutputFile& out, int N, Control control, Weight weight) {
  for (int j = 1; j <= N; ++j) {
    out.line("+ ", control(j));
  }
  out.line("+0");
  for (int j = 1; j <= N; ++j) {
    out.line("+  ", E<13, 6>(weight(j)));
  }
}

void write_end_group(OutputFile& out, const ConductorMatrix& TV, const EndNodes& end, int i) {
  const int N = TV.order();
  const std::string port = NODE(end.port, i);
  const std::string inner = NODE(end.inner, i);
  const std::string POLY = "POLY(" + I<2>(N) + ")";
  const auto modal_voltage = [&](int j) { return voltage(NODE(end.modal, j)); };
  const auto port_current = [&](int j) { return "V" + NODE(end.port, j); };

  // SPICE knows a current only as that of a voltage source, so each port has one of zero volts.
  write_element(out, port_current(i), port, inner);

  write_element(out, "EC" + port, inner, "0", POLY);
  write_linear_combination(out, N, modal_voltage, [&](int j) { return TV(i, j); });

  write_element(out, "FC" + port, "0", NODE(end.modal, i), POLY);
  write_linear_combination(out, N, port_current, [&](int j) { return TV(j, i); });
}

}  // namespace

void write_terminal_network(OutputFile& out, const ConductorMatrix& TV) {
  for (int i = 1; i <= TV.order(); ++i) {
    write_end_group(out, TV, near_end, i);
    write_end_group(out, TV, far_end, i);
  }
}

}  // namespace mtl

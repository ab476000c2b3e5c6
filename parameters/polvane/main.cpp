// POLVANE: L and C of thin wires beside a reference wire, over a ground plane or inside a shield.

#include "common/io/program.hpp"
#include "common/line/pul_file.hpp"
#include "parameters/polvane/input.hpp"
#include "parameters/polvane/wires.hpp"

namespace mtl::polvane {
namespace {

void run() {
  InputFile in{5, "POLVANE.IN"};
  OutputFile pul{6, "PUL.DAT"};

  if (const auto section = read_cross_section(in)) {
    const auto [L, C] = per_unit_length(*section);
    write_pul_matrix(pul, "L", L);
    write_pul_matrix(pul, "C", C);
    echo_cross_section(pul, *section);
  } else {
    pul.line("INPUT DATA ERROR");
  }
  pul.close();
}

}  // namespace
}  // namespace mtl::polvane

int main() { return mtl::run_program("POLVANE", mtl::polvane::run); }

// QUENDIRA: L, C and C0 of coupled lands midway between two ground planes.

#include "common/io/program.hpp"
#include "common/line/pul_file.hpp"
#include "parameters/board_input.hpp"
#include "parameters/moment_method.hpp"
#include "parameters/quendira/coefficients.hpp"

namespace mtl::quendira {
namespace {

void run() {
  InputFile in{5, "QUENDIRA.IN"};
  OutputFile pul{6, "PUL.DAT"};

  const Board board = read_board(in);
  if (board.fits_capacity()) {
    const BoardMatrix C0 = capacitance(board, PHIB, "PHIB");
    write_pul_matrix(pul, "L", inductance(C0));
    // The dielectric fills the whole field, so it only scales the capacitance.
    const BoardMatrix C{board.NL, [&](int i, int j) { return board.EPSR * C0(i, j); }};
    write_pul_matrix(pul, "C", C);
    write_pul_matrix(pul, "C0", C0);
  } else {
    pul.line("INPUT DATA ERROR");
  }
  echo_board(pul, board, "SEPARATION BETWEEN GROUND PLANES");
  pul.close();
}

}  // namespace
}  // namespace mtl::quendira

int main() { return mtl::run_program("QUENDIRA", mtl::quendira::run); }

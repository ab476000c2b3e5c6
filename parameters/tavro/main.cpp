// TAVRO: L, C and C0 of coupled lands on a dielectric board over a ground plane.

#include "common/io/program.hpp"
#include "common/line/pul_file.hpp"
#include "parameters/board_input.hpp"
#include "parameters/moment_method.hpp"
#include "parameters/tavro/coefficients.hpp"

namespace mtl::tavro {
namespace {

void run() {
  InputFile in{5, "TAVRO.IN"};
  OutputFile pul{6, "PUL.DAT"};

  const Board board = read_board(in);
  if (board.fits_capacity()) {
    const BoardMatrix C0 = capacitance(board, PHI, "PHI");
    write_pul_matrix(pul, "L", inductance(C0));
    if (board.EPSR <= 0) in.reject(complaint("EPSR", board.EPSR, "be greater than 0"));
    write_pul_matrix(pul, "C", capacitance(board, PHIB, "PHIB"));
    write_pul_matrix(pul, "C0", C0);
  } else {
    pul.line("INPUT DATA ERROR");
  }
  echo_board(pul, board, "BOARD THICKNESS");
  pul.close();
}

}  // namespace
}  // namespace mtl::tavro

int main() { return mtl::run_program("TAVRO", mtl::tavro::run); }

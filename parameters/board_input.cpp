/*
 * Reads NL and NDIV first, because they decide which limits apply to the dimensions, then keeps
 * the lengths in metres and turns them back into mils for the echo.
 */
#include "parameters/board_input.hpp"

#include "common/fatal_error.hpp"
#include "common/line/constants.hpp"
#include "parameters/dimension.hpp"

namespace mtl {

Board read_board(InputFile& in) {
  Board board;
  in.read(board.NL);
  in.read(board.NDIV);
  if (board.fits_capacity() && board.NDIV == 0) in.reject("NDIV must not be 0");

  const bool has_sub_strips = board.fits_capacity() && board.NDIV > 0;
  const Allowed size = has_sub_strips ? Allowed::more_than_zero : Allowed::anything;
  // A single land has no neighbour, so S is read but may have any value.
  const Allowed gap = has_sub_strips && board.NL > 1 ? Allowed::zero_or_more : Allowed::anything;
  board.W = read_dimension(in, "W", size);
  board.S = read_dimension(in, "S", gap);
  board.H = read_dimension(in, "H", size);
  in.read(board.EPSR);

  // A negative NDIV passes the capacity test, since NL = 2 and NDIV = -5 give -10 sub-strips, and
  // is refused only after all six values have been read.
  if (board.fits_capacity() && board.NDIV < 0) {
    throw SingularMatrix{
        "NDIV is " + to_text(board.NDIV) + ", so the lands have no sub-strips and C0 is singular",
        "GAUSSJ"};
  }
  return board;
}

void echo_board(OutputFile& pul, const Board& board, const char* H_label) {
  pul.empty_lines(3);
  pul.line("NUMBER OF LANDS=", I<3>(board.NL));
  pul.line("NUMBER OF DIVISIONS PER LAND=", I<3>(board.NDIV));
  pul.line("LAND WIDTH (mils)=", E<10, 3>(board.W / MIL));
  pul.line("EDGE-TO-EDGE SEPARATION (mils)=", E<10, 3>(board.S / MIL));
  pul.line(H_label, " (mils)=", E<10, 3>(board.H / MIL));
  pul.line("RELATIVE DIELECTRIC CONSTANT=", E<10, 3>(board.EPSR));
}

}  // namespace mtl

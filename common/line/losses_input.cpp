/*
 * Reads conductor losses, a value to a line, storing those of signal conductors by number.
 */
#include "common/line/losses_input.hpp"

#include "common/line/conductor_numbers.hpp"

namespace mtl {

ConductorLoss read_reference_loss(InputFile& in) {
  return {.RDC = in.read_real(), .FB = in.read_real()};
}

SignalLosses read_signal_losses(InputFile& in, int N, const LossObserver& observe) {
  SignalLosses losses{N};
  // A null number keeps the previous K; at first that is 0, which the range check rejects.
  int K = 0;
  for (int count = 1; count <= N; ++count) {
    read_conductor_number(in, K, N);
    in.continue_read(losses(K).RDC);
    read_conductor_number(in, K, N);
    in.continue_read(losses(K).FB);
    if (observe) observe(K, losses(K));
  }
  return losses;
}

}  // namespace mtl

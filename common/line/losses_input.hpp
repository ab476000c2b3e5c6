// The lines of a parameter file that give the conductor losses.
#pragma once

#include <functional>

#include "common/io/input_file.hpp"
#include "common/line/losses.hpp"

namespace mtl {

/// RDC0 and FB0, a line each.
ConductorLoss read_reference_loss(InputFile& in);

/// Told, after each pair of lines, of the conductor K that the second of them names.
using LossObserver = std::function<void(int K, const ConductorLoss& loss)>;

/// N pairs of lines: a conductor's number and its RDC, then a conductor's number and its FB.
SignalLosses read_signal_losses(InputFile& in, int N, const LossObserver& observe = {});

}  // namespace mtl

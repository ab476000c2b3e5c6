// The controlled sources that tie the conductors' ports, at both ends, to the modal lines: the port
// voltages are TV times the modal voltages, the modal currents TV transposed times the port
// currents.
#pragma once

#include "common/io/output_file.hpp"
#include "common/math/conductor_matrix.hpp"

namespace mtl {

void write_terminal_network(OutputFile& out, const ConductorMatrix& TV);

}  // namespace mtl

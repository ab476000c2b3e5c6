// The frame of every program, and the only code that uses the console.
#pragma once

namespace mtl {

/// Calls `run` and returns the exit status: 0, or 4 after reporting a fatal error. The files that
/// `run` opened are closed before the report.
int run_program(const char* name, void (*run)());

}  // namespace mtl

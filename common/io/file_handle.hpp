// What input and output files share: a C stream that closes itself, and a name for reports.
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "common/fatal_error.hpp"

namespace mtl {

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

using FileHandle = std::unique_ptr<std::FILE, CloseFile>;

/// A file as a fatal report names it.
struct FileId {
  int unit;
  std::string name;

  std::string label() const { return ", FILE=" + name + ", UNIT=" + std::to_string(unit); }

  /// Ends the run after a system call has failed, giving the system's reason.
  [[noreturn]] void fail(const char* action, const char* routine) const {
    const std::string reason = std::strerror(errno);
    throw FatalError{"Cannot " + std::string{action} + " the file (" + reason + ")" + label(),
                     routine};
  }

  FileHandle open(const char* mode) const {
    FileHandle file{std::fopen(name.c_str(), mode)};
    if (!file) fail("open", "OPEN");
    return file;
  }
};

}  // namespace mtl

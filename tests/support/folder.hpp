// A temporary folder in which a test runs real executables.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace mtl::test {

/// File contents by file name.
using Files = std::map<std::string, std::string>;

struct Exit {
  int status = 0;  ///< 128 plus the signal's number if one ended the process
  std::string standard_output;
  std::string standard_error;
};

std::string read_file(const std::filesystem::path& path);
Files read_folder(const std::filesystem::path& path);

class Folder {
 public:
  explicit Folder(const Files& files = {});
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  ~Folder();

  std::string path(const std::string& name) const { return path_ / name; }
  std::string read(const std::string& name) const { return read_file(path(name)); }

  /// Runs a command here, with the suite's programs first on the PATH and nothing on standard
  /// input. A command that hangs is ended by a signal.
  Exit execute(std::vector<std::string> command) const;

 private:
  std::filesystem::path path_;
};

}  // namespace mtl::test

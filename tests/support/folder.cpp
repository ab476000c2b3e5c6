/*
 * Runs a command in a fresh temporary folder and collects its exit status and console output. The
 * constructor writes the input files, execute forks, and the child sets up its surroundings in
 * become before it turns into the command. Console output goes to files in the folder, so the
 * parent can simply wait and then read them. The destructor deletes everything.
 */
#include "tests/support/folder.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace mtl::test {
namespace {

namespace fs = std::filesystem;

constexpr unsigned time_limit_seconds = 120;

[[noreturn]] void become(const fs::path& folder, std::vector<std::string>& command) {
  fs::current_path(folder);
  // The folder must already be current, since .stdout and .stderr are created by relative name.
  dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
  dup2(creat(".stdout", 0600), STDOUT_FILENO);
  dup2(creat(".stderr", 0600), STDERR_FILENO);
  const char* const path = std::getenv("PATH");
  setenv("PATH", (std::string{PROGRAM_DIR ":"} + (path != nullptr ? path : "")).c_str(), 1);
  // The alarm survives execvp. SIGALRM is signal 14 on Linux, so a hanging command yields status
  // 142.
  alarm(time_limit_seconds);

  // The extra element stays null and ends the argument list for execvp.
  std::vector<char*> arguments(command.size() + 1);
  for (std::size_t i = 0; i < command.size(); ++i) {
    arguments[i] = command[i].data();
  }
  execvp(arguments[0], arguments.data());
  std::perror(arguments[0]);
  // Leaves without running the test process's exit handlers or flushing its copied buffers a
  // second time.
  _exit(127);
}

}  // namespace

// A file that cannot be opened reads as empty text, without an error.
std::string read_file(const fs::path& path) {
  std::ostringstream text;
  text << std::ifstream{path, std::ios::binary}.rdbuf();
  return text.str();
}

Files read_folder(const fs::path& path) {
  Files files;
  for (const auto& entry : fs::directory_iterator{path}) {
    files[entry.path().filename()] = read_file(entry.path());
  }
  return files;
}

Folder::Folder(const Files& files) {
  std::string name = fs::temp_directory_path() / "mtl-test-XXXXXX";
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error{"cannot create " + name};
  path_ = name;
  for (const auto& [file, text] : files) {
    std::ofstream{path(file), std::ios::binary} << text;
  }
}

Folder::~Folder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

Exit Folder::execute(std::vector<std::string> command) const {
  const pid_t child = fork();
  if (child == 0) become(path_, command);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) < 0) {
    throw std::runtime_error{"cannot start a process"};
  }
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), read(".stdout"),
          read(".stderr")};
}

}  // namespace mtl::test

// Runs of a real executable, the game's by default: a child process started
// with fork and exec (no shell, so no quoting), its output in files of a
// folder, a time limit, and optionally another user, folder or environment.
#pragma once
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tests {

struct RunOptions {
  std::filesystem::path program;       // empty: the build's trotamapa
  double timeoutSeconds = 60;          // then the run is killed
  bool asNobody = false;               // only when we are root
  std::filesystem::path cwd;           // empty: this process's
  std::vector<std::string> env;        // "NAME=value" set, "NAME" removed
  std::function<void(pid_t)> started;  // told the child's process id once it runs
};

struct RunResult {
  int exitCode = -1;  // -1 when it did not exit by itself
  int signal = 0;     // the signal that ended it, if any
  bool timedOut = false;
  double seconds = 0;
  std::string out, err;
};

// Runs the program with args; its standard output and error go to
// stdout.txt and stderr.txt in dir, its input is /dev/null.
RunResult Run(const std::vector<std::string>& args, const std::filesystem::path& dir,
              const RunOptions& options = {});

}  // namespace tests

// Test support for the platform layer: scratch folders, a headless session
// in the test's own process, and runs of the real executable.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace platformtest {

// A fresh empty folder for the running test (removed at the start of the
// next run of the same test).
std::filesystem::path ScratchDir();

void WriteText(const std::filesystem::path& p, const std::string& text);

// A fresh platform state driven by a headless back end playing the script
// text (written to a file in dir).
void StartHeadless(const std::filesystem::path& dir, const std::string& script);

// The real program: exit code and what it printed. env_prefix goes before
// the command (e.g. "env -u DISPLAY").
struct Run {
  int exit_code = -1;
  std::string out, err;
};
Run RunProgram(const std::vector<std::string>& args, const std::filesystem::path& dir,
               const std::string& env_prefix = "");

}  // namespace platformtest

/*
 * Ties a test to the platform layer in two ways: inside the test's own process, through a scripted
 * back end placed in the shared platform state, or outside it, through a shell command whose
 * output is collected. Both write their files into a folder the caller passes, normally the one
 * ScratchDir has just emptied.
 */
#include "platform_fixture.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/state.h"

namespace platformtest {
namespace fs = std::filesystem;

fs::path ScratchDir() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  for (char& c : name)
    if (c == '/') c = '_';
  // The process id keeps test processes running at the same time apart. Slashes in parameterised
  // test names were replaced above, so each test gets one folder level.
  fs::path dir = fs::temp_directory_path() / ("trotamapa_platform_" + std::to_string(getpid())) / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

void WriteText(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

void StartHeadless(const fs::path& dir, const std::string& script) {
  platform::ResetState();
  fs::path file = dir / "script.txt";
  WriteText(file, script);
  platform::state().backend = platform::MakeBackend("headless", {file.string(), ""});
  platform::state().backendOpen = platform::state().backend->Open();
}

static std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

Run RunProgram(const std::vector<std::string>& args, const fs::path& dir, const std::string& env_prefix) {
  // Arguments and paths are wrapped in single quotes for the shell, so none of them may contain
  // one; env_prefix stays unquoted so that it can hold several words.
  std::string cmd = env_prefix + " '" TROTAMAPA_BINARY_DIR "/shell/trotamapa'";
  for (const std::string& a : args) cmd += " '" + a + "'";
  fs::path out = dir / "stdout.txt", err = dir / "stderr.txt";
  cmd += " </dev/null >'" + out.string() + "' 2>'" + err.string() + "'";
  int status = std::system(cmd.c_str());
  Run r;
  // std::system returns a wait status, not the exit code; anything but a normal exit becomes -1.
  r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = ReadText(out);
  r.err = ReadText(err);
  return r;
}

}  // namespace platformtest

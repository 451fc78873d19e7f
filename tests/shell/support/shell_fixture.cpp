/*
 * Prepares scratch directories for the shell tests and runs the game on them in two ways.
 * RunTrotamapa starts the executable and collects its exit code and output; StartSession works in
 * the test's own process, where state can be inspected. Both take their user files from the
 * directory's user folder.
 */
#include "tests/shell/support/shell_fixture.h"

#include <gtest/gtest.h>

#include "data/config_file.h"
#include "tests/common/files.h"
#include "tests/common/program.h"
#include "tests/common/run.h"
#include "tests/common/script.h"

namespace shelltest {
namespace fs = std::filesystem;

fs::path RunDir() {
  const fs::path dir = tests::ScratchDir();
  fs::create_directories(dir / "user");
  return dir;
}

// Starts from the shipped values and replaces only those named by index: {23, 0} sets value 23 to
// 0. Indices are not checked, so they must lie within the list.
void WriteConfig(const fs::path& user, const std::map<int, int>& changes) {
  auto v = data::ConfigValues(data::ReadConfig((tests::AssetsDir() / "CONFIG.DAT").string()));
  for (auto [k, value] : changes) v[static_cast<size_t>(k)] = value;
  data::WriteConfig((user / "CONFIG.DAT").string(), data::ConfigFromValues(v));
}

const char* const kToMenu =
    "wait 40\n"
    "key Enter\n"
    "wait 60\n";

platform::IndexedPicture Run::Shot(const std::string& name) const {
  platform::IndexedPicture p;
  EXPECT_TRUE(platform::ReadPng((dir / name).string(), p)) << name << " was not written";
  return p;
}

Run RunTrotamapa(const fs::path& dir, const std::string& script, const std::vector<std::string>& extra,
                 const std::vector<std::string>& env) {
  // The fixed seed makes runs repeatable; extra arguments follow these.
  std::vector<std::string> args = {"--headless", "--script", tests::WriteScript(dir, script).string(), "--data",
                                   tests::AssetsDir().string(), "--user-dir", (dir / "user").string(),
                                   "--seed", "1"};
  args.insert(args.end(), extra.begin(), extra.end());
  const tests::RunResult r = tests::Run(args, dir, {.env = env});
  return {r.exitCode, r.out, r.err, dir};
}

// The palette counts too: equal pixel indices under different colours are different screens.
bool SameScreen(const platform::IndexedPicture& a, const platform::IndexedPicture& b) {
  return a.width == b.width && a.height == b.height && a.pixels == b.pixels && a.rgb == b.rgb;
}

void StartSession(const fs::path& dir, const std::string& script) {
  tests::StartProgram({.script = tests::WriteScript(dir, script), .user = dir / "user"});
}

}  // namespace shelltest

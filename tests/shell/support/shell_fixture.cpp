#include "tests/shell/support/shell_fixture.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "data/config_file.h"
#include "data/state.h"
#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "platform/state.h"
#include "shell/state.h"
#include "toolkit/state.h"

namespace shelltest {
namespace fs = std::filesystem;

fs::path ScratchDir() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  for (char& c : name)
    if (c == '/') c = '_';
  fs::path dir = fs::temp_directory_path() / ("trotamapa_shell_" + std::to_string(getpid())) / name;
  fs::remove_all(dir);
  fs::create_directories(dir / "user");
  return dir;
}

fs::path AssetsDir() { return fs::path(TROTAMAPA_SOURCE_DIR) / "assets"; }

void WriteText(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteConfig(const fs::path& user, const std::map<int, int>& changes) {
  auto v = data::ConfigValues(data::ReadConfig((AssetsDir() / "CONFIG.DAT").string()));
  for (auto [k, value] : changes) v[static_cast<size_t>(k)] = value;
  data::WriteConfig((user / "CONFIG.DAT").string(), data::ConfigFromValues(v));
}

const char* const kToMenu =
    "wait 40\n"
    "key Enter\n"
    "wait 60\n";

namespace {

// Shots land in the test's folder.
std::string PlaceShots(const std::string& script, const fs::path& dir) {
  std::istringstream in(script);
  std::string line, out;
  while (std::getline(in, line)) {
    if (line.rfind("shot ", 0) == 0) line = "shot " + (dir / line.substr(5)).string();
    out += line + "\n";
  }
  return out;
}

}  // namespace

platform::IndexedPicture Run::Shot(const std::string& name) const {
  platform::IndexedPicture p;
  EXPECT_TRUE(platform::ReadPng((dir / name).string(), p)) << name << " was not written";
  return p;
}

Run RunTrotamapa(const fs::path& dir, const std::string& script, const std::vector<std::string>& extra,
                 const std::string& env) {
  WriteText(dir / "script.txt", PlaceShots(script, dir));
  std::vector<std::string> args = {"--headless", "--script", (dir / "script.txt").string(), "--data",
                                   AssetsDir().string(), "--user-dir", (dir / "user").string(),
                                   "--seed", "1"};
  args.insert(args.end(), extra.begin(), extra.end());
  std::string cmd = env + " '" TROTAMAPA_BINARY_DIR "/shell/trotamapa'";
  for (const std::string& a : args) cmd += " '" + a + "'";
  cmd += " </dev/null >'" + (dir / "stdout.txt").string() + "' 2>'" + (dir / "stderr.txt").string() + "'";
  const int status = std::system(cmd.c_str());
  Run r;
  r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = ReadText(dir / "stdout.txt");
  r.err = ReadText(dir / "stderr.txt");
  r.dir = dir;
  return r;
}

bool SameScreen(const platform::IndexedPicture& a, const platform::IndexedPicture& b) {
  return a.width == b.width && a.height == b.height && a.pixels == b.pixels && a.rgb == b.rgb;
}

void ExpectGolden(const std::string& name, const platform::IndexedPicture& shot) {
  ASSERT_EQ(shot.width, platform::kWidth);
  ASSERT_EQ(shot.height, platform::kHeight);
  const fs::path golden = fs::path(TROTAMAPA_SOURCE_DIR) / "tests/golden/shell" / (name + ".png");
  // The shot's 8-bit palette back to the display's 6-bit levels.
  platform::Palette six{};
  for (size_t i = 0; i < six.size(); ++i) six[i] = static_cast<uint8_t>((shot.rgb[i] * 63 + 127) / 255);
  const char* update = std::getenv("UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    fs::create_directories(golden.parent_path());
    ASSERT_TRUE(platform::WritePng(golden.string(), shot.pixels.data(), shot.width, shot.height, six.data()));
    return;
  }
  platform::IndexedPicture want;
  ASSERT_TRUE(platform::ReadPng(golden.string(), want))
      << golden << " is missing; make it with UPDATE_GOLDEN=1 and look at it";
  int differ = 0, first = -1;
  for (size_t i = 0; i < shot.pixels.size() && i < want.pixels.size(); ++i)
    if (want.pixels[i] != shot.pixels[i]) {
      if (first < 0) first = static_cast<int>(i);
      ++differ;
    }
  int colours = 0;
  for (size_t i = 0; i < want.rgb.size(); i += 3)
    colours += want.rgb[i] != shot.rgb[i] || want.rgb[i + 1] != shot.rgb[i + 1] || want.rgb[i + 2] != shot.rgb[i + 2];
  EXPECT_EQ(colours, 0) << name << ": palette entries differ from the golden (a fade still running?)";
  if (differ == 0) return;
  const fs::path actual = fs::path(TROTAMAPA_BINARY_DIR) / "golden_actual/shell" / (name + ".png");
  fs::create_directories(actual.parent_path());
  platform::WritePng(actual.string(), shot.pixels.data(), shot.width, shot.height, six.data());
  ADD_FAILURE() << name << ": " << differ << " pixels differ from the golden, first at (" << first % 320
                << ", " << first / 320 << "); the screen is in " << actual;
}

void StartSession(const fs::path& dir, const std::string& script) {
  EndSession();
  WriteText(dir / "script.txt", PlaceShots(script, dir));
  platform::State& s = platform::state();
  s.dataDir = AssetsDir().string();
  s.userDir = (dir / "user").string();
  s.backend = platform::MakeBackend("headless", {(dir / "script.txt").string(), ""});
}

void EndSession() {
  platform::SoundResetState();
  platform::ResetState();
  data::ResetState();
  toolkit::ResetState();
  shell::ResetState();
}

}  // namespace shelltest

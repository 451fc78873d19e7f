#include "options_fixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "data/config_file.h"
#include "data/country_index.h"
#include "data/font_file.h"
#include "data/palette_file.h"
#include "data/sound_state.h"
#include "data/sprite_bundle.h"
#include "options/state.h"
#include "platform/backend.h"
#include "platform/kit.h"
#include "platform/platform.h"
#include "platform/png_file.h"
#include "platform/sound.h"
#include "platform/state.h"
#include "toolkit/input.h"
#include "toolkit/screen.h"
#include "toolkit/state.h"

namespace optionstest {
namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

void ResetLayers() {
  platform::ResetState();
  data::ResetState();
  toolkit::ResetState();
  options::ResetState();
}

}  // namespace

void OptionsTest::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  std::replace(name.begin(), name.end(), '/', '_');
  dir_ = fs::temp_directory_path() / ("trotamapa_options_" + std::to_string(getpid())) / name;
  fs::remove_all(dir_);
  user_ = dir_ / "user";
  fs::create_directories(user_);
  ResetLayers();
  platform::state().dataDir = TROTAMAPA_SOURCE_DIR "/assets";
  platform::state().userDir = user_.string();
}

void OptionsTest::TearDown() {
  fs::permissions(user_, fs::perms::owner_all, fs::perm_options::add);
  ResetLayers();
  // TROTAMAPA_KEEP_SCRATCH keeps the shots and files for a look.
  if (!std::getenv("TROTAMAPA_KEEP_SCRATCH")) fs::remove_all(dir_);
}

void OptionsTest::WriteUser(const std::string& name, const std::string& bytes) const {
  WriteBytes(user_ / name, bytes);
}

std::string OptionsTest::ReadUser(const std::string& name) const { return ReadBytes(user_ / name); }

std::vector<std::string> OptionsTest::UserListing() const {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(user_)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

void OptionsTest::MakeUserDirReadOnly() const {
  fs::permissions(user_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  if (::access(user_.c_str(), W_OK) == 0) {
    // Root writes into read-only directories: take the names the writes go
    // through instead, so they fail the same way.
    fs::permissions(user_, fs::perms::owner_all, fs::perm_options::add);
    for (const char* f : {"CONFIG.DAT", "BLASTER.BAT"})
      fs::create_directory(user_ / (std::string(f) + ".tmp" + std::to_string(getpid())));
  }
}

void OptionsTest::WriteConfig(const data::Config& c) const { data::WriteConfig((user_ / "CONFIG.DAT").string(), c); }

data::Config OptionsTest::ReadConfig() const { return data::ReadConfig((user_ / "CONFIG.DAT").string()); }

void OptionsTest::StartSession(const std::string& script) const {
  platform::State& p = platform::state();
  const fs::path file = dir_ / "script.txt";
  WriteBytes(file, script);
  p.backend = platform::MakeBackend("headless", {file.string(), ""});
  ASSERT_NE(platform::DetectAdapter(), 0);
  data::LoadCountryIndex();
  platform::EnterGraphicsMode();
  data::LoadGraphicsBundle();
  data::LoadPanelPalette();
  data::LoadFont();
  platform::SetFont(data::state().font);
  toolkit::MouseReset();
  toolkit::MouseSetArea(0, 0, 199, 319);
  platform::PaletteSet(data::state().blackPalette, 0, 255);
  // No sound card: the switches and buttons click on the speaker, which the
  // sound log records. The main menu leaves the keyboard with its buttons.
  platform::SoundLogEnable(true);
  if (fs::exists(user_ / "CONFIG.DAT")) data::LoadConfig();
  data::DeriveSoundState();
  toolkit::SetFocusGroup(1);
}

int OptionsTest::Tones(int frequency) const {
  int n = 0;
  for (const platform::SoundCall& c : platform::SoundLog())
    n += c.text.rfind("tone " + std::to_string(frequency) + " ", 0) == 0;
  return n;
}

bool OptionsTest::RunUntilScriptEnds(const std::function<void()>& body) const {
  try {
    body();
  } catch (const platform::QuitRequested&) {
    return false;
  }
  return true;
}

data::Config DefaultConfig() {
  data::Config c;
  for (int i = 1; i <= 15; ++i) c.flags[i] = 1;
  c.jokersAtStart = 3;
  c.moneyAtStart = 500;
  c.failureLimit = 5;
  c.origin = 1;
  c.portChoice = 1;
  c.interruptChoice = 4;
  c.dmaChoice = 2;
  c.musicFlag = 1;
  c.effectsFlag = 1;
  return c;
}

void ExpectGolden(const fs::path& shot, const std::string& name) {
  const fs::path golden = fs::path(TROTAMAPA_SOURCE_DIR) / "tests/golden/options" / name;
  if (std::getenv("TROTAMAPA_UPDATE_GOLDENS")) {
    fs::create_directories(golden.parent_path());
    fs::copy_file(shot, golden, fs::copy_options::overwrite_existing);
    return;
  }
  platform::IndexedPicture got, want;
  ASSERT_TRUE(platform::ReadPng(shot.string(), got)) << shot;
  ASSERT_TRUE(platform::ReadPng(golden.string(), want)) << golden;
  ASSERT_EQ(got.width, want.width);
  ASSERT_EQ(got.height, want.height);
  int differ = 0, first = -1;
  for (size_t i = 0; i < got.pixels.size(); ++i)
    if (got.pixels[i] != want.pixels[i]) {
      if (first < 0) first = static_cast<int>(i);
      ++differ;
    }
  EXPECT_EQ(differ, 0) << name << ": first difference at (" << first % got.width << ", " << first / got.width
                       << ")";
  EXPECT_EQ(got.rgb, want.rgb) << name << ": palettes differ";
}

std::string Click(int x, int y) { return Down(x, y) + Up(); }
std::string Key(const std::string& name) { return "key " + name + "\n"; }
std::string Wait(int retraces) { return "wait " + std::to_string(retraces) + "\n"; }
std::string Down(int x, int y) { return "down " + std::to_string(x) + " " + std::to_string(y) + "\n"; }
std::string Move(int x, int y) { return "move " + std::to_string(x) + " " + std::to_string(y) + "\n"; }
std::string Up() { return "up\n"; }

}  // namespace optionstest

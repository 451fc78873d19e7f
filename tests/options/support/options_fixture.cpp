/*
 * Gives the options tests a scratch directory with a user folder in it, ways to plant and read
 * back files there, and a scripted session for the screens. SetUp starts the program on that
 * folder, so a test writes its CONFIG.DAT before StartSession loads it. The screen code then runs
 * inside RunUntilScriptEnds, and the test checks the files, tones or pictures left behind.
 */
#include "options_fixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include "data/config_file.h"
#include "data/country_index.h"
#include "data/font_file.h"
#include "data/palette_file.h"
#include "data/sound_state.h"
#include "data/sprite_bundle.h"
#include "options/state.h"
#include "platform/backend.h"
#include "platform/files/atomic_file.h"
#include "platform/kit/kit.h"
#include "platform/kit/png_file.h"
#include "platform/platform.h"
#include "platform/sound/sound.h"
#include "platform/state.h"
#include "tests/common/files.h"
#include "tests/common/golden.h"
#include "tests/common/program.h"
#include "tests/common/script.h"
#include "toolkit/input.h"
#include "toolkit/screen.h"
#include "toolkit/state.h"

namespace optionstest {
namespace fs = std::filesystem;

void OptionsTest::SetUp() {
  dir_ = tests::ScratchDir();
  user_ = dir_ / "user";
  fs::create_directories(user_);
  tests::StartProgram({.headless = false, .user = user_});
}

void OptionsTest::TearDown() {
  // Gives back the write bit MakeUserDirReadOnly may have taken; without it an ordinary user could
  // not delete the folder's entries.
  fs::permissions(user_, fs::perms::owner_all, fs::perm_options::add);
  tests::EndProgram();
}

void OptionsTest::WriteUser(const std::string& name, const std::string& bytes) const {
  tests::WriteBytes(user_ / name, bytes);
}

std::string OptionsTest::ReadUser(const std::string& name) const { return tests::ReadBytes(user_ / name); }

std::vector<std::string> OptionsTest::UserListing() const { return tests::Listing(user_); }

void OptionsTest::MakeUserDirReadOnly() const {
  // Replaces the whole mode: read and execute stay, so the files inside can still be listed and
  // opened.
  fs::permissions(user_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  if (::access(user_.c_str(), W_OK) == 0) {
    // Root writes into read-only directories: take the writer's temporary
    // names instead (platform::TemporaryName), so the writes fail the same way.
    fs::permissions(user_, fs::perms::owner_all, fs::perm_options::add);
    // The names carry this process's id, so the block works only for writes made by the test
    // process itself, and only for these three files.
    for (const char* f : {"CONFIG.DAT", "BLASTER.BAT", "AJUSTES.TXT"})
      fs::create_directory(platform::TemporaryName((user_ / f).string(), getpid()));
  }
}

void OptionsTest::WriteConfig(const data::Config& c) const { data::WriteConfig((user_ / "CONFIG.DAT").string(), c); }

data::Config OptionsTest::ReadConfig() const { return data::ReadConfig((user_ / "CONFIG.DAT").string()); }

void OptionsTest::StartSession(const std::string& script) const {
  // No sound card: the switches and buttons click on the speaker, which the
  // sound log records. The main menu leaves the keyboard with its buttons.
  tests::StartScreen({.script = script, .dir = dir_, .user = user_});
  toolkit::SetFocusGroup(1);
}

int OptionsTest::Tones(int frequency) const {
  int n = 0;
  for (const platform::SoundCall& c : platform::SoundLog())
    n += c.text.rfind("tone " + std::to_string(frequency) + " ", 0) == 0;
  // Counts entries that begin with the text; the space after the number keeps 80 from matching
  // "tone 800 ".
  return n;
}

bool OptionsTest::RunUntilScriptEnds(const std::function<void()>& body) const {
  try {
    body();
  } catch (const platform::QuitRequested&) {
    // A quit command in the script lands here too. Any other exception passes through to the test.
    return false;
  }
  return true;
}

data::Config DefaultConfig() {
  data::Config c;
  // Entries count from 1; flags[0] keeps its initial value.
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
  // The stem drops folder and extension, so "menu.png" is compared as "options/menu".
  tests::ExpectGoldenFile("options/" + fs::path(name).stem().string(), shot);
}

}  // namespace optionstest

// Start-up in the program's own process, where its state can be seen: the
// password's money, the intro music, what is loaded for the menu, and the
// click sounds the menu's buttons get.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/font_file.h"
#include "data/gif_writer.h"
#include "data/settings_file.h"
#include "data/sprite_bundle.h"
#include "data/state.h"
#include "platform/kit/window_state.h"
#include "platform/platform.h"
#include "platform/sound/sound.h"
#include "platform/state.h"
#include "shell/main_menu.h"
#include "shell/start_up.h"
#include "tests/common/files.h"
#include "tests/common/golden.h"
#include "tests/common/program.h"
#include "tests/shell/support/shell_fixture.h"

namespace {

namespace fs = std::filesystem;

// Sound requests as logged, without the polls of the device status and
// the mixer settings.
std::vector<std::string> Requests() {
  std::vector<std::string> out;
  for (const auto& c : platform::SoundLog())
    if (c.text.rfind("status", 0) != 0 && c.text.rfind("present", 0) != 0 && c.text.rfind("setting", 0) != 0)
      out.push_back(c.text);
  return out;
}

bool Has(const std::vector<std::string>& log, const std::string& prefix) {
  return std::any_of(log.begin(), log.end(), [&](const std::string& t) { return t.rfind(prefix, 0) == 0; });
}

class StartUp : public ::testing::Test {
 protected:
  void TearDown() override { tests::EndProgram(); }
};

// In the classroom mode the password changes nothing and does not wait
// for a key: the money is the teacher's.
TEST_F(StartUp, TheClassroomModeRefusesThePassword) {
  auto dir = shelltest::RunDir();
  shelltest::StartSession(dir, "wait 40\nshot intro.png\nkey Enter\nwait 100\n");
  testing::internal::CaptureStdout();
  shell::RunSettings settings;
  settings.seed = 1;
  settings.specialPassword = true;
  settings.classroom = true;
  settings.sound = false;
  ASSERT_TRUE(shell::StartUp(settings));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Modo aula: la contraseña especial no vale.\n");
  EXPECT_EQ(data::state().config.moneyAtStart, 500);
  platform::IndexedPicture intro;
  ASSERT_TRUE(platform::ReadPng((dir / "intro.png").string(), intro));
  EXPECT_EQ(intro.pixels, data::ReadGif((tests::AssetsDir() / "INTRO.000").string()).pixels) << "no wait for a key";
}

TEST_F(StartUp, ThePasswordRaisesTheMoneyForThisRunAndWaitsForAKey) {
  for (bool password : {true, false}) {
    SCOPED_TRACE(password ? "with the password" : "without it");
    auto dir = shelltest::RunDir();
    // The first key ends the password's wait when there is one, so the
    // intro is still up after it; else it ends the intro.
    shelltest::StartSession(dir,
                            "wait 20\nshot password.png\nwait 20\nkey Enter\nwait 40\nshot intro.png\nkey Enter\n"
                            "wait 100\n");
    testing::internal::CaptureStdout();
    shell::RunSettings settings;
    settings.seed = 1;
    settings.specialPassword = password;
    settings.sound = false;
    ASSERT_TRUE(shell::StartUp(settings));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), password ? "Contraseña especial aceptada\n" : "");
    EXPECT_EQ(data::state().config.moneyAtStart, password ? 30000 : 500);
    EXPECT_EQ(tests::ReadBytes(dir / "user/CONFIG.DAT"), tests::ReadBytes(tests::AssetsDir() / "CONFIG.DAT"))
        << "the raised money is never written";
    // StartUp returns once the intro is over: with the password that was
    // after the shot, which shows the intro picture in its colours.
    platform::IndexedPicture intro;
    ASSERT_EQ(platform::ReadPng((dir / "intro.png").string(), intro), password);
    if (password) {
      // The window said so while it waited.
      platform::IndexedPicture said;
      ASSERT_TRUE(platform::ReadPng((dir / "password.png").string(), said));
      tests::ExpectGolden("shell/password", said);
      EXPECT_EQ(intro.pixels, data::ReadGif((tests::AssetsDir() / "INTRO.000").string()).pixels);
      EXPECT_LT(std::count(intro.rgb.begin(), intro.rgb.end(), 0), 768) << "faded in";
    }
    tests::EndProgram();
  }
}

// The intro plays TOY.CMF whenever there is a card, whatever the music flag;
// the music stops before the menu. The menu's buttons click as the sound
// effects flag and the card say.
TEST_F(StartUp, IntroMusicAndTheButtonSound) {
  struct Case {
    int music, effects;
    bool card;
    const char* click;  // the request a button click makes, "" none
  };
  const Case cases[] = {
      {1, 1, true, "load 2 BOTON.VOC 0"},
      {0, 1, true, "load 2 BOTON.VOC 0"},
      {0, 0, true, ""},
      {1, 1, false, "tone 501"},
      {0, 0, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("music " + std::to_string(c.music) + " effects " + std::to_string(c.effects) +
                 (c.card ? " card" : " no card"));
    auto dir = shelltest::RunDir();
    shelltest::WriteConfig(dir / "user", {{23, c.music}, {24, c.effects}});
    // Past the intro, then a click on "Créditos" in the menu.
    shelltest::StartSession(dir, std::string(shelltest::kToMenu) + "click 150 135\nwait 10\nkey Esc\nwait 20\n");
    platform::SoundLogEnable(true);
    shell::RunSettings settings;
    settings.seed = 1;
    settings.sound = c.card;
    ASSERT_TRUE(shell::StartUp(settings));
    auto log = Requests();
    if (c.card) {
      EXPECT_EQ(log, (std::vector<std::string>{"load 1 TOY.CMF 0", "start 1", "stop 1"}));
    } else {
      EXPECT_TRUE(log.empty()) << log.front();
    }
    // Loaded for the menu, on a black screen in a black palette.
    const platform::State& p = platform::state();
    EXPECT_TRUE(std::all_of(p.dac.begin(), p.dac.end(), [](uint8_t v) { return v == 0; }));
    EXPECT_TRUE(std::all_of(p.frame.begin(), p.frame.end(), [](uint8_t v) { return v == 0; }));
    EXPECT_EQ(p.font, data::ReadFont((tests::AssetsDir() / "LETRAS.SET").string()));
    EXPECT_FALSE(data::state().exitButton.empty());
    EXPECT_NE(data::state().panelPalette, data::state().blackPalette);
    EXPECT_EQ(shell::MainMenu(1), shell::kCredits);
    log = Requests();
    log.erase(log.begin(), log.begin() + (c.card ? 3 : 0));
    if (*c.click)
      EXPECT_TRUE(Has(log, c.click)) << (log.empty() ? "no request" : log.front());
    else
      EXPECT_TRUE(log.empty()) << log.front();
    tests::EndProgram();
  }
}

// The bundles read in the middle of a game (a flag at each turn, the
// aeroplanes at the first flight) are checked whole before the intro: a
// damaged one ends the program at once, naming the file and the slot.
TEST_F(StartUp, DamagedBundlesEndItBeforeTheIntro) {
  const std::string bad = "Illegal function call: ";
  struct Case {
    const char* file;
    std::function<void(std::string&)> damage;
    std::string fatal;
  } cases[] = {
      {"BANDERAS.DBG", [](std::string& b) { b.pop_back(); }, "Input past end of file: BANDERAS.DBG flag 187"},
      {"BANDERAS.DBG", [](std::string& b) { b[data::FlagOffset(150) + 1] = '\x7F'; },
       bad + "BANDERAS.DBG flag 150 of "},
      {"AVIONES.DBG", [](std::string& b) { b.resize(5 * data::kAeroplaneSlot); },
       "Input past end of file: AVIONES.DBG image 6"},
      {"AVIONES.DBG", [](std::string& b) { b[7 * data::kAeroplaneSlot + 1] = '\x7F'; }, bad + "AVIONES.DBG image 8 of "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fatal);
    auto dir = shelltest::RunDir();
    fs::copy(tests::AssetsDir(), dir / "data");
    std::string bytes = tests::ReadBytes(dir / "data" / c.file);
    c.damage(bytes);
    tests::WriteBytes(dir / "data" / c.file, bytes);
    shelltest::StartSession(dir, "wait 100\n");
    platform::state().dataDir = (dir / "data").string();
    try {
      shell::StartUp(shell::RunSettings{});
      ADD_FAILURE() << "no fatal error";
    } catch (const platform::FatalError& e) {
      EXPECT_EQ(e.message.rfind(c.fatal, 0), 0u) << e.message;
    }
    EXPECT_EQ(platform::state().videoMode, 3) << "the intro was not shown";
    tests::EndProgram();
  }
}

}  // namespace

// The window as it stands goes into AJUSTES.TXT when it differs from what
// the settings kept, and the next run's window opens from it.
TEST(KeepWindow, TheWindowIsKeptInTheSettingsWhenItChanged) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  const fs::path user = tests::ScratchDir();
  const fs::path file = user / "AJUSTES.TXT";
  int run = 0;
  for (const bool whole : {false, true, false}) {
    ++run;
    platform::ResetState();
    data::ResetState();
    platform::state().userDir = user.string();
    data::LoadSettings();
    platform::SetStartWindow(shell::KeptWindow());
    platform::BackendArgs args;
    if (whole) args.scaling = platform::Scaling::kWhole;  // --scale entero
    platform::state().backend = platform::MakeBackend("sdl", args);
    ASSERT_TRUE(platform::state().backend->Open());
    shell::KeepWindow();
    if (run == 1) {
      EXPECT_FALSE(fs::exists(file)) << "the first window as the defaults: nothing written";
    }
    if (whole) {
      EXPECT_NE(tests::ReadBytes(file).find("escala_entera = 1\r\n"), std::string::npos);
      EXPECT_NE(tests::ReadBytes(file).find("ventana_ancho = 960\r\n"), std::string::npos);
    }
  }
  data::LoadSettings();
  EXPECT_EQ(shell::KeptWindow().scaling, platform::Scaling::kWhole) << "the third run kept what the second asked";
  platform::ResetState();
  data::ResetState();
}

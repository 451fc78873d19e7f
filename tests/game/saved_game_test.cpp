// "Continuar viaje" in the game's own process: the journey plays with the
// settings it began with and gives the options' back however it ends, and
// one damaged since start-up is set aside with a notice.
#include <gtest/gtest.h>

#include "data/saved_journey.h"
#include "data/state.h"
#include "game/run_game.h"
#include "game/state.h"
#include "platform/platform.h"
#include "tests/common/files.h"
#include "tests/common/golden.h"
#include "tests/common/program.h"
#include "tests/game/support/replay.h"

namespace {

namespace fs = std::filesystem;

// ANA alone after her first turn, with 4 failures of the 5 her journey
// allows, and the flag questions on.
std::string AnasJourney() {
  data::SavedJourney j;
  j.config = gametest::PlainConfig();
  j.config.failureLimit = 5;
  j.settings = {{"banderas", "1"}};
  for (int k = 1; k <= 187; ++k)
    if (k != 87) j.countryList.push_back(k);
  platform::SeedRandom(5);
  j.random = platform::RandomState();
  j.turn = 1;
  data::SavedParticipant ana;
  ana.name = "ANA";
  ana.character = 2;
  ana.failures = 4;
  ana.money = 1000;
  ana.jokers = 2;
  ana.currentCountry = ana.destination = 1;
  ana.visited = ana.route = {1};
  j.participants = {ana};
  return data::JourneyText(j);
}

class SavedGame : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = tests::ScratchDir(); }
  void TearDown() override { tests::EndProgram(); }
  void Continue(const std::string& script) {
    // The options now: a failure limit of 3, under which ANA is out.
    tests::StartScreen({.script = script, .dir = dir_, .config = gametest::PlainConfig(), .panelPalette = true});
    try {
      game::ContinueJourney();
    } catch (const platform::QuitRequested&) {
    }
  }
  fs::path dir_;
};

TEST_F(SavedGame, PlaysWithTheSettingsItBeganWithAndGivesTheOptionsBack) {
  const std::string saved = AnasJourney();
  tests::WriteBytes(dir_ / "VIAJE.DAT", saved);
  ASSERT_EQ(gametest::PlainConfig().failureLimit, 3);
  // Closed on ANA's next-participant screen: nothing of a turn to save.
  Continue("wait 200\nshot next.png\n");
  EXPECT_EQ(game::state().participants[1].name, "ANA");
  EXPECT_EQ(game::state().participants[1].failures, 4);
  EXPECT_EQ(tests::ReadBytes(dir_ / "VIAJE.DAT"), saved) << "ANA's journey ended under the options' limit";
  EXPECT_EQ(data::state().config.failureLimit, 3) << "the options' settings are not back";
  EXPECT_FALSE(data::SettingOn(data::Setting::kFlagQuestions));
}

TEST_F(SavedGame, OneDamagedSinceStartUpIsSetAsideWithANotice) {
  const std::string damaged = AnasJourney().substr(0, 200);
  tests::WriteBytes(dir_ / "VIAJE.DAT", damaged);
  ::testing::internal::CaptureStderr();
  Continue("wait 60\nshot notice.png\nkey Esc\nwait 30\n");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Input past end of file: VIAJE.DAT (set aside as VIAJE.BAD; the saved journey is not offered)\n");
  tests::ExpectGoldenFile("game/saved_journey_damaged", dir_ / "notice.png");
  EXPECT_FALSE(fs::exists(dir_ / "VIAJE.DAT"));
  EXPECT_EQ(tests::ReadBytes(dir_ / "VIAJE.BAD"), damaged);
}

}  // namespace

// The options screen as a participant uses it: replay scripts on the
// headless back end, then the configuration in memory and in CONFIG.DAT,
// and pictures of the screen.
#include <gtest/gtest.h>

#include <initializer_list>

#include "data/config_file.h"
#include "data/state.h"
#include "options/options_screen.h"
#include "options/origin_list.h"
#include "options/state.h"
#include "platform/kit/png_file.h"
#include "support/options_fixture.h"
#include "tests/common/files.h"

namespace {

using namespace optionstest;

// Where things are on the screen (pixels, 0-based).
std::string ClickCategory(int k) { return Press(14, 64 + 10 * k); }
std::string ClickContinent(int flag) {
  constexpr int kX[] = {10, 80, 140, 190, 255};
  return Press(kX[flag - 11] + 4, 44);
}
const std::string kSoundSetup = Press(40, 187);
const std::string kSave = Press("options-save");
const std::string kCancel = Press(200, 187);
const std::string kOk = Press("options-ok") + Wait(20);
std::string ClickOriginRow(int row) { return Press(200, 70 + 10 * (row - 1)); }
// The sound card setup's buttons.
const std::string kSetupCancel = Press(200, 183);
const std::string kSetupAccept = Press(270, 183);
const std::string kMusicSwitch = Press(25, 155);

data::Config With(std::initializer_list<int> on) {
  data::Config c = DefaultConfig();
  for (int i = 1; i <= 15; ++i) c.flags[i] = 0;
  for (int f : on) c.flags[f] = 1;
  return c;
}

std::vector<int> FlagsOn(const data::Config& c) {
  std::vector<int> on;
  for (int i = 1; i <= 15; ++i)
    if (data::On(c.flags[i])) on.push_back(i);
  return on;
}

class OptionsScreen : public OptionsTest {
 protected:
  // Runs the screen with the file holding `stored`; true when it was left
  // before the script ran out.
  bool Run(const data::Config& stored, const std::string& script) {
    WriteConfig(stored);
    StartSession(Wait(60) + script);
    return RunUntilScriptEnds([] { options::OptionsScreen(); });
  }
  const data::Config& Memory() const { return data::state().config; }
};

TEST_F(OptionsScreen, SwitchesKeepThreeCategoriesAndOneContinent) {
  const std::vector<int> allContinents{11, 12, 13, 14, 15};
  struct Case {
    const char* what;
    std::initializer_list<int> stored;
    std::string script;
    std::vector<int> on;
    int tones;  // 500 Hz clicks of the switches
  };
  const Case cases[] = {
      {"hot key of one of three categories", {1, 2, 3, 11}, Key("u"), {1, 2, 3, 11}, 0},
      {"click on one of three categories", {1, 2, 3, 11}, ClickCategory(2), {1, 2, 3, 11}, 0},
      {"an off category comes on, then one may go",
       {1, 2, 3, 11},
       Key("z") + Key("u"),
       {2, 3, 4, 11},
       2},
      {"clicks do the same", {1, 2, 3, 11}, ClickCategory(10) + ClickCategory(1), {2, 3, 10, 11}, 2},
      {"the last continent stays", {1, 2, 3, 11}, Key("r") + ClickContinent(11), {1, 2, 3, 11}, 0},
      {"a second continent lets the first go", {1, 2, 3, 11}, Key("f") + Key("r"), {1, 2, 3, 12}, 2},
      {"a press dragged off puts the switch back",
       {1, 2, 3, 4, 11, 12},
       Down(14, 74) + Move(120, 74) + Up() + Down(84, 44) + Move(84, 60) + Up(),
       {1, 2, 3, 4, 11, 12},
       2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    TearDown();
    SetUp();
    ASSERT_TRUE(Run(With(k.stored), k.script + kOk));
    EXPECT_EQ(FlagsOn(Memory()), k.on);
    EXPECT_EQ(Tones(500), k.tones);
  }
}

TEST_F(OptionsScreen, SpinnersStopAtTheirEnds) {
  struct Case {
    const char* what;
    int x, y;  // a point in the box held down
    int16_t data::Config::*small;
    int32_t data::Config::*money;
    int expected;
  };
  const Case cases[] = {
      // The upper arrow box raises, the lower one lowers.
      {"jokers up", 208, 138, &data::Config::jokersAtStart, nullptr, 9},
      {"jokers down", 208, 145, &data::Config::jokersAtStart, nullptr, 0},
      {"money up", 302, 138, nullptr, &data::Config::moneyAtStart, 1000},
      {"money down", 302, 145, nullptr, &data::Config::moneyAtStart, 0},
      {"failures up", 196, 155, &data::Config::failureLimit, nullptr, 99},
      {"failures down", 196, 162, &data::Config::failureLimit, nullptr, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    TearDown();
    SetUp();
    // Money moves by 10 from 500: 50 steps of 2 retraces reach either end.
    ASSERT_TRUE(Run(DefaultConfig(), Down(k.x, k.y) + Wait(250) + Up() + kOk));
    const int got = k.small ? Memory().*k.small : Memory().*k.money;
    EXPECT_EQ(got, k.expected);
  }
}

// After a tap each arrow of the three spinners answers a finger in its own
// area of 21 x 18 pixels, none reaching another control: a tap on any
// corner of an area steps that spinner once and nothing else, and
// "Más opciones" below them still opens from its own top corners.
TEST_F(OptionsScreen, AFingerOnAnySpinnerAreasCornerStepsThatSpinnerAlone) {
  struct Area {
    const char* what;
    int x1, y1, x2, y2;  // screen pixels
    int slot;            // of data::ConfigValues
    int step;
  };
  const Area areas[] = {
      {"jokers up", 203, 123, 223, 140, data::slot::kJokers, 1},
      {"jokers down", 203, 141, 223, 158, data::slot::kJokers, -1},
      {"money up", 297, 123, 317, 140, data::slot::kMoney, 10},
      {"money down", 297, 141, 317, 158, data::slot::kMoney, -10},
      // under the jokers' arrows: its areas reach left over its number
      {"failures up", 179, 140, 199, 157, data::slot::kFailureLimit, 1},
      {"failures down", 179, 158, 199, 175, data::slot::kFailureLimit, -1},
  };
  const auto shipped = data::ConfigValues(DefaultConfig());
  for (const Area& a : areas) {
    for (const auto& [x, y] : {std::pair{a.x1, a.y1}, {a.x2, a.y1}, {a.x1, a.y2}, {a.x2, a.y2}}) {
      SCOPED_TRACE(testing::Message() << a.what << " at " << x << " " << y);
      TearDown();
      SetUp();
      ASSERT_TRUE(Run(DefaultConfig(), "tap " + std::to_string(x) + " " + std::to_string(y) + "\n" + Wait(20) + kOk));
      auto want = shipped;
      want[a.slot] += a.step;
      EXPECT_EQ(data::ConfigValues(Memory()), want);
    }
  }
  for (const int x : {221, 304}) {
    SCOPED_TRACE(testing::Message() << "Más opciones at " << x << " 159");
    TearDown();
    SetUp();
    Run(DefaultConfig(), "tap " + std::to_string(x) + " 159\n" + Wait(30) + Shot("page.png"));
    // The page's title panel, as the page's golden shows it.
    platform::IndexedPicture page, want;
    ASSERT_TRUE(platform::ReadPng(ShotPath("page.png").string(), page));
    ASSERT_TRUE(platform::ReadPng((tests::SourceDir() / "tests/golden/options/more_options.png").string(), want));
    int differ = 0;
    for (int py = 3; py <= 16; ++py)
      for (int px = 10; px <= 150; ++px) differ += page.pixels[py * 320 + px] != want.pixels[py * 320 + px];
    EXPECT_EQ(differ, 0) << "the page did not open";
    EXPECT_EQ(data::ConfigValues(Memory()), shipped);
  }
}

TEST_F(OptionsScreen, OpensOnTheStoredValues) {
  data::Config stored = With({1, 3, 5, 7, 9, 11, 13, 14});
  stored.origin = 20;
  WriteConfig(stored);
  StartSession(Wait(60) + Shot("open.png") + kOk);
  data::state().config.moneyAtStart = 30000;  // the special password's money
  ASSERT_TRUE(RunUntilScriptEnds([] { options::OptionsScreen(); }));
  EXPECT_EQ(data::ConfigValues(Memory()), data::ConfigValues(stored));
  ExpectGolden(ShotPath("open.png"), "options_screen.png");
}

TEST_F(OptionsScreen, OriginListFollowsTheContinents) {
  data::Config stored = DefaultConfig();
  stored.origin = 40;
  // América, Africa, Asia and Europa off: Oceanía's 15 countries remain.
  ASSERT_TRUE(Run(stored, Key("r") + Key("f") + Key("a") + Key("e") + Wait(20) + Shot("oceania.png") + kOk));
  EXPECT_EQ(FlagsOn(Memory()), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15}));
  EXPECT_EQ(Memory().origin, 1);
  ASSERT_EQ(options::OriginListLength(), 15);
  for (int p = 1; p <= 15; ++p) {
    int n = 0, k = 0;
    while (n < p) n += data::ContinentOf(++k) == 5;
    EXPECT_EQ(options::OriginName(p), data::state().countryNames[k]) << p;
  }
  ExpectGolden(ShotPath("oceania.png"), "options_oceania.png");
}

TEST_F(OptionsScreen, StoredOriginSurvivesTheSoundSetupAndASave) {
  data::Config stored = DefaultConfig();
  stored.origin = 20;
  ASSERT_TRUE(Run(stored, kSoundSetup + Wait(30) + kSetupCancel + Wait(100) + Key("u") + kSave + kOk));
  data::Config expected = stored;
  expected.flags[1] = 0;
  EXPECT_EQ(data::ConfigValues(ReadConfig()), data::ConfigValues(expected));
  EXPECT_EQ(Memory().origin, 20);
}

TEST_F(OptionsScreen, StoredOriginPastTheListIsItsLastCountry) {
  data::Config stored = With({1, 2, 3, 15});
  stored.origin = 100;
  ASSERT_TRUE(Run(stored, kOk));
  EXPECT_EQ(Memory().origin, 15);
}

TEST_F(OptionsScreen, KeyboardReachesTheSpinnersAfterAContinentChange) {
  // América off rebuilds the list; Tab then goes from the buttons to the
  // exit picture and on to the spinners, where Left lowers the jokers.
  ASSERT_TRUE(Run(DefaultConfig(), Key("r") + Key("Tab") + Key("Tab") + Key("Left") + Key("Tab") + Key("Tab") +
                                       Key("Tab") + Key("Enter") + Wait(30)));
  EXPECT_EQ(Memory().flags[11], 0);
  EXPECT_EQ(Memory().jokersAtStart, 2);
}

// A letter is the origin list's while it has the keyboard (Tab to it): it
// jumps to the first country with it and never switches a continent, nor
// presses a button ("c" is not "Cancelar", so the jump is kept by "Ok").
// Elsewhere the same letter switches Europa.
TEST_F(OptionsScreen, ALetterForTheListNeverSwitchesAContinent) {
  const struct {
    std::string keys;
    int europa;
    bool jumped;
  } cases[] = {{Key("e"), 0, false},
               {Key("Tab") + Key("Tab") + Key("Tab") + Key("e"), 1, true},
               {Key("Tab") + Key("Tab") + Key("Tab") + Key("c"), 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    TearDown();
    SetUp();
    ASSERT_TRUE(Run(DefaultConfig(), c.keys + kOk));
    EXPECT_EQ(Memory().flags[14], c.europa);
    EXPECT_EQ(Memory().origin != 1, c.jumped);
  }
}

TEST_F(OptionsScreen, SaveThenRestartAndCancel) {
  // Superficies and Oceanía off, fewer jokers, the third country of the new
  // list, and the music off in the sound setup.
  const std::string changes = Key("u") + Key("n") + Down(208, 145) + Wait(2) + Up() + ClickOriginRow(3) +
                              kSoundSetup + Wait(30) + kMusicSwitch + kSetupAccept + Wait(100);
  for (bool save : {true, false}) {
    SCOPED_TRACE(save ? "save" : "cancel");
    TearDown();
    SetUp();
    const data::Config stored = DefaultConfig();
    ASSERT_TRUE(Run(stored, changes + (save ? kSave + kOk : kCancel + Wait(20))));
    const data::Config left = Memory();
    if (save) {
      EXPECT_EQ(left.flags[1], 0);
      EXPECT_EQ(left.flags[15], 0);
      EXPECT_LT(left.jokersAtStart, 3);
      EXPECT_EQ(left.origin, 5);  // the third name shown, Angola, is list position 5
      EXPECT_EQ(left.musicFlag, 0);
    } else {
      EXPECT_EQ(data::ConfigValues(left), data::ConfigValues(stored));
    }
    // A restart reads what the screen left.
    data::ResetState();
    data::LoadConfig();
    EXPECT_EQ(data::ConfigValues(data::state().config), data::ConfigValues(left));
  }
}

TEST_F(OptionsScreen, OkKeepsChangesForTheRunOnly) {
  ASSERT_TRUE(Run(DefaultConfig(), Key("u") + kOk));
  EXPECT_EQ(Memory().flags[1], 0);
  EXPECT_EQ(ReadConfig().flags[1], 1);
}

TEST_F(OptionsScreen, BlasterFileAgreesWithTheSavedChoicesHoweverTheScreenIsLeft) {
  // Port 260H, accepted: the message, then BLASTER.BAT for it. Leaving
  // without a save ("Cancelar", "Ok", the exit picture) brings back the
  // saved card's BLASTER.BAT; "Grabar" keeps the new one.
  const std::string card = kSoundSetup + Wait(30) + Key("6") + kSetupAccept + Wait(20) + Key("Esc") + Wait(100);
  const std::string kStored = "@ECHO OFF\r\nSET BLASTER=A220 I5 D1 T3\r\n";
  const std::string kNew = "@ECHO OFF\r\nSET BLASTER=A260 I5 D1 T3\r\n";
  struct Way {
    const char* what;
    std::string keys;
    const std::string& blaster;
    int saved_port;
  } ways[] = {
      {"Cancelar", kCancel + Wait(20), kStored, 1},
      {"Ok", kOk, kStored, 1},
      {"the exit picture", Press(295, 12) + Wait(20), kStored, 1},
      {"Grabar, then Ok", kSave + kOk, kNew, 3},
      {"Grabar, the card again, then the exit picture", kSave + card + Press(295, 12) + Wait(20), kNew, 3},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.what);
    TearDown();
    SetUp();
    ASSERT_TRUE(Run(DefaultConfig(), card + w.keys));
    EXPECT_EQ(ReadUser("BLASTER.BAT"), w.blaster);
    EXPECT_EQ(ReadConfig().portChoice, w.saved_port);
  }
}

// A CONFIG.DAT edited to have no category of questions: "Grabar" says why
// it will not save that, and saves once a category is on.
TEST_F(OptionsScreen, GrabarRefusesASettingWithoutQuestions) {
  data::Config none = DefaultConfig();
  for (int k = 1; k <= 10; ++k) none.flags[k] = 0;
  WriteConfig(none);
  const std::string before = ReadUser("CONFIG.DAT");
  StartSession(Wait(60) + kSave + Wait(20) + Shot("refused.png") + Key("Esc") + Wait(20) + ClickCategory(2) +
               kSave + Wait(20) + kOk);
  ASSERT_TRUE(RunUntilScriptEnds([] { options::OptionsScreen(); }));
  ExpectGolden(ShotPath("refused.png"), "save_no_category.png");
  EXPECT_NE(ReadUser("CONFIG.DAT"), before);
  EXPECT_EQ(FlagsOn(ReadConfig()), (std::vector<int>{2, 11, 12, 13, 14, 15}));
}

TEST_F(OptionsScreen, AFailedSaveLosesNothing) {
  WriteConfig(DefaultConfig());
  const std::string before = ReadUser("CONFIG.DAT");
  MakeUserDirReadOnly();
  StartSession(Wait(60) + Key("u") + kSave + Wait(20) + Shot("failed.png") + Key("Esc") + Wait(20) +
               Shot("after.png") + kOk);
  ASSERT_TRUE(RunUntilScriptEnds([] { options::OptionsScreen(); }));
  EXPECT_EQ(ReadUser("CONFIG.DAT"), before);
  EXPECT_EQ(Memory().flags[1], 0);  // the change is still in force for this run
  ExpectGolden(ShotPath("failed.png"), "save_failed.png");
}

}  // namespace

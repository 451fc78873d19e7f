// "Más opciones" as a participant uses it: reached from the options screen,
// its switches, and AJUSTES.TXT written only by "Grabar".
#include <gtest/gtest.h>

#include "data/settings.h"
#include "data/settings_file.h"
#include "data/state.h"
#include "options/options_screen.h"
#include "support/options_fixture.h"
#include "tests/common/files.h"
#include "tests/common/script.h"

namespace {

using namespace optionstest;
using data::Setting;

const std::string kMore = Press(260, 167) + Wait(30);
const std::string kSave = Press("options-save") + Wait(20);
// Leaving the page: the options screen fades in again before its next click.
const std::string kCancel = Press(200, 187) + Wait(60);
const std::string kOk = Press("options-ok") + Wait(60);
const std::string kExit = Press(295, 12) + Wait(60);
const std::string kMapSwitch = Press(14, 50);
const std::string kFlagSwitch = Key("p");

class MoreOptions : public OptionsTest {
 protected:
  bool Run(const std::string& script) {
    WriteConfig(DefaultConfig());
    StartSession(Wait(60) + script);
    return RunUntilScriptEnds([] { options::OptionsScreen(); });
  }
  static std::string Saved(bool map, bool flags) {
    return std::string("TROTAMAPA AJUSTES 1\r\npregunta_mapa = ") + (map ? "1" : "0") + "\r\nbanderas = " +
           (flags ? "1" : "0") + "\r\nbanderas_parecidas = 0\r\n" +
           // The file is saved whole: the window's rows keep their defaults.
           "ventana_ancho = 960\r\nventana_alto = 720\r\npantalla_completa = 0\r\nescala_entera = 0\r\nconjunto_paises = 0\r\nmi_lista = \r\nclase = 0\r\n";
  }
};

TEST_F(MoreOptions, ThePageAndBackToTheOptionsScreenDrawnWhole) {
  ASSERT_TRUE(Run(Shot("before.png") + kMore + kFlagSwitch + Shot("page.png") + kOk + Shot("back.png") + kOk));
  ExpectGolden(ShotPath("page.png"), "more_options.png");
  EXPECT_TRUE(tests::ReadBytes(ShotPath("back.png")) == tests::ReadBytes(ShotPath("before.png")))
      << "the options screen is not drawn as it was";
  EXPECT_TRUE(data::SettingOn(Setting::kFlagQuestions)) << "Ok keeps the change for this run";
  EXPECT_FALSE(data::SettingOn(Setting::kMapQuestion));
  EXPECT_FALSE(std::filesystem::exists(UserPath("AJUSTES.TXT"))) << "only Grabar writes";
}

TEST_F(MoreOptions, GrabarCancelarAndTheExitPicture) {
  struct Way {
    const char* what;
    std::string keys;
    bool map, flags;   // in play afterwards
    std::string file;  // AJUSTES.TXT afterwards, empty for none
  } ways[] = {
      {"Grabar, then Ok", kMapSwitch + kSave + kOk, true, false, Saved(true, false)},
      {"Grabar, a change, Cancelar", kMapSwitch + kSave + kFlagSwitch + kCancel, true, false, Saved(true, false)},
      {"Cancelar without a file", kMapSwitch + kFlagSwitch + kCancel, false, false, ""},
      {"the exit picture", kMapSwitch + kFlagSwitch + kExit, true, true, ""},
      {"Tab to the page's button and Enter", "", true, false, Saved(true, false)},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.what);
    TearDown();
    SetUp();
    std::string keys = kMore + w.keys;
    // From the keyboard alone: the arrow past the sound button, "Grabar",
    // "Cancelar" and "Ok" to "Más opciones"; on the page, "Buscar..." by its
    // letter, "Guardar" by its own, and Esc, the exit picture's key, back.
    if (w.keys.empty()) keys = Key("Right") + Key("Right") + Key("Right") + Key("Right") + Key("Enter") +
                               Wait(30) + Key("b") + Key("g") + Wait(20) + Key("Esc") + Wait(60);
    ASSERT_TRUE(Run(keys + kOk));
    EXPECT_EQ(data::SettingOn(Setting::kMapQuestion), w.map);
    EXPECT_EQ(data::SettingOn(Setting::kFlagQuestions), w.flags);
    if (!w.file.empty())
      EXPECT_EQ(ReadUser("AJUSTES.TXT"), w.file);
    else
      EXPECT_FALSE(std::filesystem::exists(UserPath("AJUSTES.TXT")));
  }
}

// The class code's field: digits only, six at most, opened by a click or
// its letter with the code in it; emptied, it is no code.
TEST_F(MoreOptions, TheClassCodeIsTypedSavedAndCleared) {
  const std::string field = Press(130, 91) + Wait(10);
  const std::string typed = field + tests::Text("12ab345678", 10) + Key("Enter") + Wait(10) + Shot("code.png") + kSave;
  const std::string cleared = Key("l") + Wait(10) + Key("Backspace") + Key("Backspace") + Key("Backspace") +
                              Key("Backspace") + Key("Backspace") + Key("Backspace") + Key("Enter") + Wait(10);
  ASSERT_TRUE(Run(kMore + typed + Shot("saved.png") + cleared + kOk + kOk));
  ExpectGolden(ShotPath("code.png"), "more_options_code.png");
  EXPECT_NE(ReadUser("AJUSTES.TXT").find("\r\nclase = 123456\r\n"), std::string::npos) << ReadUser("AJUSTES.TXT");
  EXPECT_EQ(data::SettingNumber(Setting::kClassCode), 0) << "emptied: no code for this run";
  // Opened again with what it holds, Enter keeps it; a full field takes
  // no more digits.
  TearDown();
  SetUp();
  ASSERT_TRUE(Run(kMore + field + tests::Text("77", 10) + Key("Enter") + Wait(10) + Key("l") + Wait(10) +
                  tests::Text("1234", 10) + Key("Enter") + Wait(10) + kOk + kOk));
  EXPECT_EQ(data::SettingNumber(Setting::kClassCode), 771234);
}

TEST_F(MoreOptions, ATouchOnTheClassCodeOpensAKeyboardOfDigits) {
  // The keyboard's keys: digits 1..9 then 0 on its first row, OK on the
  // second row's right.
  auto key = [](int column, int row) {
    return "tap " + std::to_string(17 + 26 * column + 13) + " " + std::to_string(100 + 2 + 22 * row + 11) + "\n" + Wait(10);
  };
  ASSERT_TRUE(Run(kMore + "tap 130 91\n" + Wait(20) + Shot("keyboard.png") + key(3, 0) + key(1, 0) + key(9, 0) +
                  key(8, 1) + Wait(10) + kOk + kOk));
  ExpectGolden(ShotPath("keyboard.png"), "more_options_digits.png");
  EXPECT_EQ(data::SettingNumber(Setting::kClassCode), 420);
}

// A finger reaches the field from its label and the rows round it (17 rows
// of the screen from 84, 24 CSS pixels upright on a phone); a pixel past the area opens
// nothing, and "Difícil" above it keeps its own.
TEST_F(MoreOptions, AFingerOpensTheClassCodeFromAnyCornerOfItsArea) {
  const std::string seven = "tap " + std::to_string(17 + 26 * 6 + 13) + " 113\n" + Wait(10) + "tap 238 135\n" + Wait(10);
  struct Tap {
    int x, y;
    bool opens;
  } taps[] = {{9, 84, true}, {154, 84, true}, {9, 100, true}, {154, 100, true}, {8, 92, false}, {155, 92, false}, {60, 101, false}};
  for (const Tap& t : taps) {
    SCOPED_TRACE(std::to_string(t.x) + "," + std::to_string(t.y));
    TearDown();
    SetUp();
    ASSERT_TRUE(Run(kMore + "tap " + std::to_string(t.x) + " " + std::to_string(t.y) + "\n" + Wait(20) + seven + kOk + kOk));
    EXPECT_EQ(data::SettingNumber(Setting::kClassCode), t.opens ? 7 : 0);
    EXPECT_FALSE(data::SettingOn(Setting::kFlagsAlike));
  }
}

TEST_F(MoreOptions, AFailedSaveSaysSoAndKeepsTheChange) {
  WriteConfig(DefaultConfig());
  WriteUser("AJUSTES.TXT", Saved(false, false));
  MakeUserDirReadOnly();
  StartSession(Wait(60) + kMore + kMapSwitch + kSave + Shot("failed.png") + Key("Esc") + Wait(20) + kOk + kOk);
  ASSERT_TRUE(RunUntilScriptEnds([] { options::OptionsScreen(); }));
  ExpectGolden(ShotPath("failed.png"), "more_options_failed.png");
  EXPECT_EQ(ReadUser("AJUSTES.TXT"), Saved(false, false));
  EXPECT_TRUE(data::SettingOn(Setting::kMapQuestion));
}

}  // namespace

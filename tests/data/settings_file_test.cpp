// AJUSTES.TXT: written by the writer the game reads with, read leniently
// where a hand edit is harmless, and set aside whole when it is damaged.
#include "data/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "data/state.h"
#include "tests/data/support/files.h"

namespace {

namespace fs = std::filesystem;
using data::Setting;
using testdata::FatalMessage;

class SettingsFile : public testdata::FilesTest {
 protected:
  std::string LoadNote() {
    ::testing::internal::CaptureStderr();
    data::LoadSettings();
    return ::testing::internal::GetCapturedStderr();
  }
  static bool AtDefaults() {
    const data::Settings d = data::DefaultSettings();
    return data::state().settings.numbers == d.numbers && data::state().settings.texts == d.texts;
  }
};

TEST_F(SettingsFile, SavedAndLoadedBackWithTheLinesOfALaterVersion) {
  // A later version's file: its own settings and a note survive a save here.
  Write("AJUSTES.TXT", "TROTAMAPA AJUSTES 3\r\nventana = 2\r\n# de la clase\r\nbanderas = 1\r\n");
  EXPECT_EQ(LoadNote(), "");
  EXPECT_TRUE(data::SettingOn(Setting::kFlagQuestions));
  EXPECT_FALSE(data::SettingOn(Setting::kMapQuestion));
  data::SetSetting(Setting::kMapQuestion, 1);
  data::SaveSettings();
  EXPECT_EQ(Read("AJUSTES.TXT"),
            "TROTAMAPA AJUSTES 1\r\npregunta_mapa = 1\r\nbanderas = 1\r\nbanderas_parecidas = 0\r\nventana_ancho = 960\r\nventana_alto = 720\r\n"
            "pantalla_completa = 0\r\nescala_entera = 0\r\nconjunto_paises = 0\r\nmi_lista = \r\nclase = 0\r\nventana = 2\r\n# de la clase\r\n");
  data::state().settings = {};
  EXPECT_EQ(LoadNote(), "");
  EXPECT_EQ(data::SettingNumber(Setting::kMapQuestion), 1);
  EXPECT_EQ(data::SettingNumber(Setting::kFlagQuestions), 1);
  EXPECT_EQ(data::SettingsText(data::state().settings), Read("AJUSTES.TXT")) << "a second save changes nothing";
  // Values set in play stay within their rows' ranges.
  data::SetSetting(Setting::kFlagQuestions, 7);
  EXPECT_EQ(data::SettingNumber(Setting::kFlagQuestions), 1);
}

TEST_F(SettingsFile, NoFileOrAnOlderOneGivesTheDefaults) {
  data::SetSetting(Setting::kMapQuestion, 1);
  EXPECT_EQ(LoadNote(), "");
  EXPECT_TRUE(AtDefaults());
  EXPECT_FALSE(data::SettingOn(Setting::kMapQuestion)) << "today's game without the file";
  EXPECT_FALSE(data::SettingOn(Setting::kFlagQuestions));
  EXPECT_FALSE(fs::exists(dir_ / "AJUSTES.TXT")) << "reading never writes";
  // A hand edit: LF line ends, blanks, another order, a setting left out.
  Write("AJUSTES.TXT", "TROTAMAPA AJUSTES 1\n\n   banderas=1   \n");
  EXPECT_EQ(LoadNote(), "");
  EXPECT_TRUE(data::SettingOn(Setting::kFlagQuestions));
  EXPECT_FALSE(data::SettingOn(Setting::kMapQuestion));
}

TEST_F(SettingsFile, DamagedFilesSayWhere) {
  const std::string head = "TROTAMAPA AJUSTES 1\r\n";
  struct Case {
    std::string bytes, message;
  } cases[] = {
      {"", "Input past end of file: AJUSTES.TXT"},
      {"pregunta_mapa = 1\r\n", "Illegal function call: AJUSTES.TXT is not a settings file"},
      {"TROTAMAPA AJUSTES\r\n", "Illegal function call: AJUSTES.TXT is not a settings file"},
      {"TROTAMAPA AJUSTES 0\r\n", "Illegal function call: AJUSTES.TXT is not a settings file"},
      {"TROTAMAPA AJUSTES -1\r\n", "Illegal function call: AJUSTES.TXT is not a settings file"},
      {head + "banderas = 1\r\npregunta", "Illegal function call: AJUSTES.TXT line 3 is not a setting"},
      {head + "Banderas = 1\r\n", "Illegal function call: AJUSTES.TXT line 2 is not a setting"},
      {head + "\x1A", "Illegal function call: AJUSTES.TXT line 2 is not a setting"},
      {head + "banderas = sí\r\n", "Illegal function call: AJUSTES.TXT banderas is not a number"},
      {head + "banderas =\r\n", "Illegal function call: AJUSTES.TXT banderas is not a number"},
      {head + "banderas = 2\r\n", "Overflow: AJUSTES.TXT banderas out of range 0..1"},
      {head + "pregunta_mapa = 99999999999999999999\r\n", "Overflow: AJUSTES.TXT pregunta_mapa out of range 0..1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FatalMessage([&] { data::ParseSettings("AJUSTES.TXT", c.bytes); }), c.message) << c.bytes;
}

TEST_F(SettingsFile, ADamagedFileIsSetAsideAndOneThatCannotBeReadIsLeft) {
  Write("AJUSTES.BAD", "an older one");
  Write("AJUSTES.TXT", "TROTAMAPA AJUSTES 1\r\nbanderas = 5\r\n");
  data::SetSetting(Setting::kFlagQuestions, 1);
  EXPECT_EQ(LoadNote(),
            "Overflow: AJUSTES.TXT banderas out of range 0..1 (set aside as AJUSTES.BAD; the default settings are used)\n");
  EXPECT_TRUE(AtDefaults());
  EXPECT_FALSE(fs::exists(dir_ / "AJUSTES.TXT"));
  EXPECT_EQ(Read("AJUSTES.BAD"), "TROTAMAPA AJUSTES 1\r\nbanderas = 5\r\n");
  EXPECT_EQ(LoadNote(), "") << "said once: the next run starts afresh";

  fs::create_directory(dir_ / "AJUSTES.TXT");
  EXPECT_EQ(LoadNote(), "Path/File access error: AJUSTES.TXT is a directory (the default settings are used)\n");
  EXPECT_TRUE(fs::is_directory(dir_ / "AJUSTES.TXT"));
  EXPECT_EQ(FatalMessage([] { data::SaveSettings(); }), "Path/File access error: AJUSTES.TXT is a directory");
  fs::remove(dir_ / "AJUSTES.TXT");
  ASSERT_EQ(::mkfifo((dir_ / "AJUSTES.TXT").c_str(), 0644), 0);
  EXPECT_EQ(LoadNote(), "Path/File access error: AJUSTES.TXT is not a regular file (the default settings are used)\n");
}

// What the program keeps by itself (the window's size at the farewell) is
// saved alone: a switch the player kept for this session only stays as
// saved, and a later version's lines stay too.
TEST_F(SettingsFile, TheWindowsSizeIsSavedWithoutTheSessionsOtherChanges) {
  Write("AJUSTES.TXT", "TROTAMAPA AJUSTES 1\r\npregunta_mapa = 0\r\nventana = 2\r\n");
  EXPECT_EQ(LoadNote(), "");
  data::SetSetting(Setting::kMapQuestion, 1);  // "Aceptar" on Más opciones
  data::SetSetting(Setting::kWindowWidth, 1200);
  data::SaveSettingsOf({Setting::kWindowWidth});
  data::Settings kept = data::DefaultSettings();
  kept.numbers[static_cast<size_t>(Setting::kWindowWidth)] = 1200;
  kept.foreignLines = "ventana = 2\r\n";
  EXPECT_EQ(Read("AJUSTES.TXT"), data::SettingsText(kept));
  EXPECT_TRUE(data::SettingOn(Setting::kMapQuestion)) << "still in play for this session";
}

}  // namespace

namespace {

// --clase: the run's class code stays in play however often the file is
// read, and what the program keeps by itself never saves it.
TEST_F(SettingsFile, TheCommandLinesClassCodeOutlivesEveryReadAndIsNeverKeptByItself) {
  Write("AJUSTES.TXT", "TROTAMAPA AJUSTES 1\r\nclase = 5\r\n");
  data::LoadSettings();
  EXPECT_EQ(data::SettingNumber(Setting::kClassCode), 5);
  data::state().classCodeForRun = 4321;
  data::LoadSettings();
  EXPECT_EQ(data::SettingNumber(Setting::kClassCode), 4321);
  data::SetSetting(Setting::kWindowWidth, 1000);
  data::SaveSettingsOf({Setting::kWindowWidth});
  EXPECT_NE(Read("AJUSTES.TXT").find("\r\nclase = 5\r\n"), std::string::npos) << Read("AJUSTES.TXT");
  // A code out of range is refused as any other number.
  Write("AJUSTES.TXT", "TROTAMAPA AJUSTES 1\r\nclase = 1000000\r\n");
  data::state().classCodeForRun = 0;
  EXPECT_NE(LoadNote().find("clase out of range 0..999999"), std::string::npos);
  EXPECT_EQ(data::SettingNumber(Setting::kClassCode), 0);
}

}  // namespace

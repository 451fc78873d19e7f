// The whole run of the real executable: the text screen before and after
// the graphics, the exit codes, and the files it leaves alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "tests/common/files.h"
#include "tests/common/golden.h"
#include "tests/common/run.h"
#include "tests/shell/support/shell_fixture.h"

namespace {

namespace fs = std::filesystem;
using shelltest::kToMenu;
using shelltest::RunTrotamapa;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

TEST(Program, FarewellTextAfterTheFarewellPicture) {
  auto dir = shelltest::RunDir();
  auto run = RunTrotamapa(dir, std::string(kToMenu) + "key S\nwait 40\nkey Enter\nwait 60\n");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  ASSERT_EQ(run.out.back(), '\n');
  auto l = Lines(run.out);
  ASSERT_EQ(l.size(), 12u) << run.out;
  EXPECT_EQ(l[0], "Agradecimientos a:");
  for (int i : {1, 2, 3}) {
    EXPECT_EQ(l[i].substr(0, 7), std::string(7, ' ')) << "row " << i + 1 << " starts at column 8";
    EXPECT_NE(l[i][7], ' ');
  }
  EXPECT_EQ(l[4], "");
  EXPECT_EQ(l[5], "");
  EXPECT_FALSE(l[6].empty());
  EXPECT_EQ(l[7], "ANTE CUALQUIER DUDA, CONSULTA LA INFORMACIÓN DEL JUEGO:");
  EXPECT_EQ(run.out.find("TEL"), std::string::npos) << "no telephones to call";
  EXPECT_EQ(l[8].substr(0, 8), std::string(8, ' '));
  EXPECT_NE(l[8][8], ' ');
  EXPECT_EQ(l[9], "");
  EXPECT_EQ(l[10], "");
  EXPECT_EQ(l[11], "FIN DEL PROGRAMA...");
}

TEST(Program, TheFarewellPictureWaitsForAKeyOrALeftClick) {
  auto dir = shelltest::RunDir();
  // A right click leaves the picture up; the run then ends with the script,
  // as if the window were closed, before the farewell text.
  auto run = RunTrotamapa(dir, std::string(kToMenu) + "key S\nwait 40\nrclick 100 100\nwait 40\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "");
  run = RunTrotamapa(dir, std::string(kToMenu) + "key S\nwait 40\nclick 100 100\nwait 40\n");
  EXPECT_NE(run.out.find("FIN DEL PROGRAMA..."), std::string::npos);
}

// Closing the window ends the run at once, wherever it is, and leaves the
// user's files as they were.
TEST(Program, ClosingTheWindowEndsAtOnceAndTouchesNoFile) {
  const char* scripts[] = {
      "wait 20\n",                                      // the intro
      "wait 40\nkey Enter\nwait 5\n",                   // the fade out of the intro
      "wait 40\nkey Enter\nwait 60\nquit\n",            // the menu
      "wait 40\nkey Enter\nwait 60\nkey C\nwait 10\n",  // the credits window
      "wait 40\nkey Enter\nwait 60\nkey P\nwait 10\n",  // the records window
      "wait 40\nkey Enter\nwait 60\nkey I\nwait 70\n",  // the manual
      "wait 40\nkey Enter\nwait 60\nkey J\nwait 70\n",  // "Jugar"
      "wait 40\nkey Enter\nwait 60\nkey S\nwait 20\n",  // the farewell picture
  };
  const std::string config = "1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n3\n500\n5\n1\n2\n4\n2\n0\n0\n";
  const std::string records = "00070ZOE\r\n";  // not in the form the program writes
  for (const char* script : scripts) {
    SCOPED_TRACE(script);
    auto dir = shelltest::RunDir();
    tests::WriteBytes(dir / "user/CONFIG.DAT", config);
    tests::WriteBytes(dir / "user/RECORDS.DAT", records);
    const auto stamp = fs::last_write_time(dir / "user/CONFIG.DAT");
    auto run = RunTrotamapa(dir, script);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "") << "no farewell text after the window is closed";
    EXPECT_EQ(tests::ReadBytes(dir / "user/CONFIG.DAT"), config);
    EXPECT_EQ(tests::ReadBytes(dir / "user/RECORDS.DAT"), records);
    EXPECT_EQ(fs::last_write_time(dir / "user/CONFIG.DAT"), stamp);
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(dir / "user")) files.push_back(e.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"CONFIG.DAT", "RECORDS.DAT"}));
  }
}

TEST(Program, AFirstRunGetsTheShippedConfiguration) {
  auto dir = shelltest::RunDir();
  fs::remove_all(dir / "user");
  auto run = RunTrotamapa(dir, "wait 5\n");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(tests::ReadBytes(dir / "user/CONFIG.DAT"),
            tests::ReadBytes(tests::AssetsDir() / "CONFIG.DAT"));
}

// A user directory that cannot be made (here a file stands in its place)
// does not stop the game: it plays with the shipped settings, and "Grabar"
// says on screen that CONFIG.DAT could not be written.
TEST(Program, AUserDirectoryThatCannotBeWrittenStillPlays) {
  auto dir = shelltest::RunDir();
  fs::remove_all(dir / "user");
  tests::WriteBytes(dir / "user", "not a folder");
  auto run = RunTrotamapa(dir, std::string(kToMenu) + "key O\nwait 150\nkey G\nwait 20\nshot save.png\n");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("Path not found: " + (dir / "user").string()), std::string::npos) << run.err;
  EXPECT_EQ(tests::ReadBytes(dir / "user"), "not a folder");
  // The message window stands over the screen; its title bar is colour 152.
  const platform::IndexedPicture shot = run.Shot("save.png");
  EXPECT_EQ(shot.pixels[78 * 320 + 200], 152);
}

TEST(Program, WithoutADisplayItStopsBeforeAnything) {
  auto dir = shelltest::RunDir();
  fs::remove_all(dir / "user");
  const tests::RunResult r = tests::Run(
      {"--nosound", "--data", tests::AssetsDir().string(), "--user-dir", (dir / "user").string()}, dir,
      {.env = {"SDL_VIDEODRIVER=none"}});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind("No se puede abrir la ventana del juego: no se puede usar la pantalla (SDL_VIDEODRIVER=none). "
                        "SDL: ",
                        0),
            0u)
      << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_FALSE(fs::exists(dir / "user")) << "nothing happens after the stop";
}

// Without a sound card (as in most build machines) the audio library's own
// error lines stay off the terminal: at most one line says there is no
// sound, and the game plays on until it is stopped.
TEST(Program, WithoutASoundDeviceOneLineAndPlayOn) {
  auto dir = shelltest::RunDir();
  const tests::RunResult r =
      tests::Run({"--data", tests::AssetsDir().string(), "--user-dir", (dir / "user").string()}, dir,
                 {.timeoutSeconds = 3, .env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=alsa"}});
  EXPECT_TRUE(r.timedOut) << "it stopped: " << r.err;
  EXPECT_LE(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  if (!r.err.empty()) EXPECT_EQ(r.err.rfind("Sin sonido: no hay dispositivo de audio (", 0), 0u) << r.err;
}

// With neither HOME nor XDG_DATA_HOME nothing is the user's own: the game
// plays with the shipped settings, says once that nothing will be saved, and
// leaves nothing in the folder it was started from.
TEST(Program, WithoutAHomeNothingIsSaved) {
  auto dir = shelltest::RunDir();
  fs::remove_all(dir / "user");
  fs::create_directory(dir / "cwd");
  tests::WriteBytes(dir / "script.txt", std::string(shelltest::kToMenu) + "key P\nwait 40\nkey Esc\nwait 40\n");
  const tests::RunResult r =
      tests::Run({"--headless", "--nosound", "--script", (dir / "script.txt").string(), "--data",
                  tests::AssetsDir().string()},
                 dir, {.cwd = dir / "cwd", .env = {"HOME", "XDG_DATA_HOME"}});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "Neither HOME nor XDG_DATA_HOME is set: nothing will be saved\n");
  EXPECT_TRUE(fs::is_empty(dir / "cwd")) << "nothing was written where it was started";
}

// Relative HOME and XDG folders would follow the folder the game was
// started from: they are ignored, each with a line, and nothing is made
// there (the song's samples have no cache, the records no user folder).
TEST(Program, RelativeHomeAndCacheFoldersAreIgnored) {
  auto dir = shelltest::RunDir();
  fs::remove_all(dir / "user");
  fs::create_directory(dir / "cwd");
  tests::WriteBytes(dir / "script.txt", std::string(shelltest::kToMenu) + "key P\nwait 40\nkey Esc\nwait 40\n");
  const tests::RunResult r =
      tests::Run({"--headless", "--script", (dir / "script.txt").string(), "--data", tests::AssetsDir().string()},
                 dir, {.cwd = dir / "cwd", .env = {"HOME=home", "XDG_DATA_HOME", "XDG_CACHE_HOME=cache"}});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("HOME is not an absolute path (home): it is ignored\n"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("XDG_CACHE_HOME is not an absolute path (cache): it is ignored\n"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Neither HOME nor XDG_DATA_HOME is set: nothing will be saved\n"), std::string::npos);
  EXPECT_TRUE(fs::is_empty(dir / "cwd")) << "nothing was written where it was started";
}

// The special password: its message comes on the text screen before the
// graphics, then a key is awaited.
TEST(Program, SpecialPasswordOnTheCommandLine) {
  struct Case {
    std::vector<std::string> args;
    bool accepted;
  };
  const Case cases[] = {
      {{"TIZA"}, true},
      {{"  tiza"}, true},
      {{"tIzA"}, true},
      {{"TIZA "}, false},
      {{"TIZA", "X"}, false},
      {{"TIZ"}, false},
      {{}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.empty() ? "(none)" : "\"" + c.args[0] + "\"");
    auto dir = shelltest::RunDir();
    auto run = RunTrotamapa(dir, "wait 5\n", c.args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, c.accepted ? "Contraseña especial aceptada\n" : "");
  }
}

// --aula: Opciones, by its letter or a click, only says why it is
// refused, over the menu, which comes back as it was; CONFIG.DAT is not
// touched.
TEST(Program, TheClassroomModeRefusesOpciones) {
  const char* ways[] = {"key O", "click 150 84"};
  for (const char* way : ways) {
    SCOPED_TRACE(way);
    auto dir = shelltest::RunDir();
    auto run = RunTrotamapa(dir, std::string(kToMenu) + way + "\nwait 20\nshot refused.png\nkey Esc\nwait 20\n" + "shot menu.png\n", {"--aula"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    tests::ExpectGolden("shell/classroom_options", run.Shot("refused.png"));
    tests::ExpectGolden("shell/menu", run.Shot("menu.png"));
    EXPECT_EQ(tests::ReadBytes(dir / "user/CONFIG.DAT"), tests::ReadBytes(tests::AssetsDir() / "CONFIG.DAT"));
  }
}

}  // namespace

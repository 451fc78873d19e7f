// The installation: cmake --install staged into a temporary DESTDIR puts
// the executable, the data, the menu entry and its icons where the desktop
// looks for them, and the installed game, started as its menu entry says
// from another directory, finds its data and plays.
#include <gtest/gtest.h>

#include <regex>

#include "tests/common/files.h"
#include "tests/common/run.h"

namespace {

namespace fs = std::filesystem;

// A value of the build's CMakeCache.txt.
std::string CacheValue(const std::string& name) {
  std::istringstream in(tests::ReadBytes(fs::path(TROTAMAPA_BINARY_DIR) / "CMakeCache.txt"));
  for (std::string line; std::getline(in, line);)
    if (line.rfind(name + ":", 0) == 0) return line.substr(line.find('=') + 1);
  return "";
}

// The keys of the [Desktop Entry] group.
std::map<std::string, std::string> DesktopEntry(const fs::path& file) {
  std::map<std::string, std::string> keys;
  std::istringstream in(tests::ReadBytes(file));
  bool group = false;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      group = line == "[Desktop Entry]";
      continue;
    }
    const size_t eq = line.find('=');
    if (group && eq != std::string::npos) keys[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return keys;
}

class Install : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = tests::ScratchDir();
    fs::create_directories(dir_ / "stage");
  }
  fs::path dir_;
};

TEST_F(Install, StagedCopyHasEverythingAndRunsFromItsMenuEntry) {
  const std::string cmake = CacheValue("CMAKE_COMMAND");
  const std::string prefix = CacheValue("CMAKE_INSTALL_PREFIX");
  ASSERT_FALSE(cmake.empty());
  ASSERT_FALSE(prefix.empty());
  const tests::RunResult install =
      tests::Run({"--install", TROTAMAPA_BINARY_DIR}, dir_,
                 {.program = cmake, .timeoutSeconds = 300, .env = {"DESTDIR=" + (dir_ / "stage").string()}});
  ASSERT_EQ(install.exitCode, 0) << install.out << install.err;
  const fs::path root = dir_ / "stage" / fs::path(prefix).relative_path();

  // The executable, every data file, the menu entry, the icons.
  const fs::path exe = root / "bin/trotamapa";
  ASSERT_TRUE(fs::is_regular_file(exe));
  EXPECT_NE(fs::status(exe).permissions() & fs::perms::others_exec, fs::perms::none);
  for (const auto& e : fs::directory_iterator(tests::AssetsDir())) {
    const fs::path installed = root / "share/trotamapa" / e.path().filename();
    ASSERT_TRUE(fs::is_regular_file(installed)) << installed;
    EXPECT_EQ(tests::ReadBytes(installed), tests::ReadBytes(e.path())) << installed;
  }
  // And beside them the songs' samples the build made.
  int samples = 0;
  for (const auto& e : fs::directory_iterator(tests::BinaryDir() / "shell/assets")) {
    if (e.path().extension() != ".samples") continue;
    ++samples;
    EXPECT_TRUE(tests::ReadBytes(root / "share/trotamapa" / e.path().filename()) == tests::ReadBytes(e.path()))
        << e.path().filename();
  }
  EXPECT_EQ(samples, CacheValue("TROTAMAPA_SONG_SAMPLES") == "ON" ? 1 : 0);
  const fs::path desktop = root / "share/applications/trotamapa.desktop";
  ASSERT_TRUE(fs::is_regular_file(desktop));
  for (int size : {32, 48, 64, 128, 256}) {
    const std::string n = std::to_string(size);
    const fs::path icon = root / "share/icons/hicolor" / (n + "x" + n) / "apps/trotamapa.png";
    ASSERT_TRUE(fs::is_regular_file(icon)) << icon;
    EXPECT_EQ(tests::ReadBytes(icon).substr(1, 3), "PNG") << icon;
  }

  // The menu entry: an application named for the game, run without a
  // terminal, its icon the one installed.
  auto keys = DesktopEntry(desktop);
  EXPECT_EQ(keys["Type"], "Application");
  EXPECT_EQ(keys["Name"], "Trotamapa");
  EXPECT_EQ(keys["Icon"], "trotamapa");
  EXPECT_EQ(keys["Terminal"], "false");
  ASSERT_EQ(keys["Exec"], "trotamapa");
  EXPECT_NE(keys["Categories"].find("Game;"), std::string::npos);

  // Started by that name from the installed bin directory on the PATH, in
  // another directory, headless: the intro, the manual, the records, the
  // farewell, with the installed data (the new user directory receives
  // the installed CONFIG.DAT).
  const fs::path user = dir_ / "user";
  tests::WriteBytes(dir_ / "script.txt",
                    "wait 40\nkey Enter\nwait 60\nkey I\nwait 80\nkey Esc\nwait 80\nkey P\nwait 40\nkey Esc\n"
                    "wait 40\nkey S\nwait 60\nkey Enter\nwait 60\n");
  const std::string path = "PATH=" + (root / "bin").string() + ":/usr/bin:/bin";
  const tests::RunResult run = tests::Run({"--headless", "--script", (dir_ / "script.txt").string(), "--user-dir",
                                           user.string()},
                                          dir_, {.program = root / "bin" / keys["Exec"], .timeoutSeconds = 60, .cwd = "/", .env = {path}});
  ASSERT_FALSE(run.timedOut);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find("FIN DEL PROGRAMA..."), std::string::npos);
  EXPECT_EQ(tests::ReadBytes(user / "CONFIG.DAT"), tests::ReadBytes(root / "share/trotamapa/CONFIG.DAT"));
  // Without its data the installed copy says what is missing (unless a
  // real installation under the same prefix stands in).
  if (fs::exists(fs::path(prefix) / "share/trotamapa")) return;
  fs::rename(root / "share/trotamapa", root / "share/elsewhere");
  const tests::RunResult lost =
      tests::Run({"--headless", "--user-dir", user.string()}, dir_, {.program = exe, .timeoutSeconds = 60, .cwd = "/", .env = {path}});
  EXPECT_EQ(lost.exitCode, 1);
  EXPECT_EQ(lost.err, "File not found: PAISES.NDX\n");
}

// The icons kept with the sources are what the tool makes of the intro.
TEST_F(Install, IconsAreMadeFromTheIntroPicture) {
  const fs::path tool = fs::path(TROTAMAPA_BINARY_DIR) / "tools/icon/makeicon";
  ASSERT_TRUE(fs::exists(tool));
  ASSERT_EQ(tests::Run({(tests::AssetsDir() / "INTRO.000").string(), (dir_ / "icons").string()}, dir_,
                       {.program = tool})
                .exitCode,
            0);
  const fs::path kept = fs::path(TROTAMAPA_SOURCE_DIR) / "packaging/icons";
  int files = 0;
  for (const auto& e : fs::recursive_directory_iterator(dir_ / "icons")) {
    if (!e.is_regular_file()) continue;
    ++files;
    const fs::path rel = fs::relative(e.path(), dir_ / "icons");
    EXPECT_EQ(tests::ReadBytes(e.path()), tests::ReadBytes(kept / rel)) << rel << " differs from the tool's";
  }
  EXPECT_EQ(files, 7);  // 32 to 256, and 192 and 512 for the browser edition
}

}  // namespace

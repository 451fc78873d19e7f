// The toolkit gallery driven by replay scripts on the headless back end,
// as a newcomer or a reviewer runs it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/kit/png_file.h"
#include "support/screen_fixture.h"
#include "tests/common/files.h"
#include "tests/common/run.h"
#include "tests/common/script.h"

namespace {

namespace fs = std::filesystem;

// Runs the built gallery program as a separate process on a replay script and judges it from
// outside, by its exit code and the screenshots the script wrote. SetUp prepares a scratch folder,
// Run writes the script there and starts the program, and Shot reads a picture back for
// comparison. A shot placed after the step that should end the program proves the ending by its
// absence.
class Gallery : public ::testing::Test {
 protected:
  void SetUp() override {
    exe_ = fs::path(TROTAMAPA_BINARY_DIR) / "tools/kitgallery/kitgallery";
    // Skipping here leaves SetUp and keeps the test body from running, so a build without the tool
    // reports no failure.
    if (!fs::exists(exe_)) GTEST_SKIP() << "kitgallery is not built";
    dir_ = tests::ScratchDir();
    // A data folder with nothing in it, for runs that must not depend on the game's files.
    fs::create_directories(dir_ / "empty");
  }
  // Runs the gallery on a script; returns its exit code.
  int Run(const std::string& script, const fs::path& data) {
    return tests::Run({"--headless", "--nosound", "--script", tests::WriteScript(dir_, script).string(), "--data",
                       data.string(), "--user-dir", (dir_ / "user").string()},
                      dir_, {.program = exe_})
        .exitCode;
  }
  testkit::Frame Shot(const std::string& name) {
    platform::IndexedPicture p;
    testkit::Frame f{};
    EXPECT_TRUE(platform::ReadPng((dir_ / name).string(), p)) << name;
    // A picture of another size is not copied, which keeps the copy inside the frame; the frame
    // then stays all zero, as it does when the file can't be read.
    if (p.pixels.size() == f.size()) std::copy(p.pixels.begin(), p.pixels.end(), f.begin());
    return f;
  }
  std::string Shots(const std::string& name) const { return (dir_ / name).string(); }

  fs::path exe_, dir_;
};

// The gallery's own look (no data files): stable pictures of every widget.
TEST_F(Gallery, EveryWidgetOnOneScreenDrivenByAScript) {
  const std::string script =
      "wait 5\n"
      "shot " +
      Shots("drawn.png") +
      "\n"
      "key Down\nkey Tab\nkey Tab\nkey Left\nkey Down\nkey Right\nkey Tab\n"
      "key Down\nkey Down\nkey Down\nkey Down\nkey Down\n"
      "click 230 109\n"
      // The list keeps the keyboard through the click: Tab leaves it, so
      // the letter reaches the picture button instead of the list.
      "key Tab\nkey e\n"
      "shot " +
      Shots("used.png") +
      "\n"
      "key Tab\nkey n\ntext luis\nkey Enter\n"
      "key v\nwait 5\n"
      "down 120 50\nmove 60 20\nup\n"
      "shot " +
      Shots("window.png") +
      "\n"
      "key Esc\nwait 5\n"
      "shot " +
      Shots("closed.png") +
      "\n"
      "key Esc\n"
      "shot " +
      Shots("never.png") + "\n";
  ASSERT_EQ(Run(script, dir_ / "empty"), 0);
  testkit::ExpectGoldenFrame("gallery_drawn", Shot("drawn.png"));
  testkit::ExpectGoldenFrame("gallery_used", Shot("used.png"));
  testkit::ExpectGoldenFrame("gallery_window", Shot("window.png"));
  testkit::ExpectGoldenFrame("gallery_closed", Shot("closed.png"));
  EXPECT_FALSE(fs::exists(Shots("never.png")));  // Esc on the exit picture ended it
}

TEST_F(Gallery, RunsWithTheProgramsDataFiles) {
  const fs::path assets = fs::path(TROTAMAPA_SOURCE_DIR) / "assets";
  const std::string script = "wait 5\nshot " + Shots("real.png") + "\nclick 40 96\nshot " + Shots("after.png") + "\n";
  ASSERT_EQ(Run(script, assets), 0);
  // This shot shows that the script got past its wait, so the missing second one is due to the
  // click and not to an early end.
  EXPECT_TRUE(fs::exists(Shots("real.png")));
  EXPECT_FALSE(fs::exists(Shots("after.png")));  // "Salir" ended it
}

TEST_F(Gallery, ABadScriptEndsWithCodeTwo) {
  // The first line is valid, so the code comes from the second.
  EXPECT_EQ(Run("wait 5\nfly away\n", dir_ / "empty"), 2);
}

}  // namespace

// Where the program keeps its files, and the SDL window on SDL's dummy
// video driver (the test environment has no display).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/backend.h"
#include "platform/kit.h"
#include "platform/platform.h"
#include "platform/state.h"
#include "support/platform_fixture.h"

namespace {

namespace fs = std::filesystem;
using platform::state;

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(UserFiles, FirstRunGetsTheShippedFilesAndLaterRunsKeepTheirOwn) {
  auto dir = platformtest::ScratchDir();
  platform::ResetState();
  fs::create_directories(dir / "data");
  platformtest::WriteText(dir / "data" / "CONFIG.DAT", "shipped config");
  platformtest::WriteText(dir / "data" / "RECORDS.DAT", "shipped records");
  state().dataDir = (dir / "data").string();
  state().userDir = (dir / "home" / "a" / "trotamapa").string();
  platform::PrepareUserDir();
  EXPECT_EQ(Read(dir / "home/a/trotamapa/CONFIG.DAT"), "shipped config");
  EXPECT_EQ(Read(dir / "home/a/trotamapa/RECORDS.DAT"), "shipped records");

  platformtest::WriteText(dir / "home/a/trotamapa/CONFIG.DAT", "my config");
  fs::remove(dir / "home/a/trotamapa/RECORDS.DAT");
  fs::remove(dir / "data" / "RECORDS.DAT");
  platform::PrepareUserDir();
  EXPECT_EQ(Read(dir / "home/a/trotamapa/CONFIG.DAT"), "my config");
  EXPECT_FALSE(fs::exists(dir / "home/a/trotamapa/RECORDS.DAT")) << "nothing shipped, nothing made";
  for (const auto& e : fs::directory_iterator(dir / "home/a/trotamapa"))
    EXPECT_EQ(e.path().filename(), "CONFIG.DAT") << "no temporary file left";
}

// A user directory the program cannot write (read-only, full, or not a
// directory at all) is noted, and the run goes on with the shipped files.
TEST(UserFiles, AnUnwritableUserDirectoryIsNotedNotFatal) {
  auto dir = platformtest::ScratchDir();
  platform::ResetState();
  fs::create_directories(dir / "data");
  platformtest::WriteText(dir / "data" / "CONFIG.DAT", "shipped config");
  platformtest::WriteText(dir / "data" / "RECORDS.DAT", "shipped records");
  state().dataDir = (dir / "data").string();

  // The copy's temporary name is taken by a folder: the copy cannot be written.
  state().userDir = (dir / "user").string();
  fs::create_directories(dir / "user" / ("CONFIG.DAT.tmp" + std::to_string(getpid())) / "x");
  testing::internal::CaptureStderr();
  EXPECT_NO_THROW(platform::PrepareUserDir());
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Path/File access error: CONFIG.DAT cannot be written in " + state().userDir + "\n");
  EXPECT_FALSE(fs::exists(dir / "user" / "CONFIG.DAT"));
  EXPECT_EQ(Read(dir / "user" / "RECORDS.DAT"), "shipped records");

  // A file where the directory should be: nothing can be made there.
  platformtest::WriteText(dir / "file", "not a folder");
  state().userDir = (dir / "file" / "trotamapa").string();
  testing::internal::CaptureStderr();
  EXPECT_NO_THROW(platform::PrepareUserDir());
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Path not found: " + state().userDir + " (nothing can be saved there)\n");
}

TEST(UserFiles, DefaultDirectoryFollowsXdgDataHomeThenHome) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  std::string saved_xdg = xdg ? xdg : "", saved_home = home ? home : "";
  setenv("XDG_DATA_HOME", "/x/data", 1);
  setenv("HOME", "/h/me", 1);
  EXPECT_EQ(platform::DefaultUserDir(), "/x/data/trotamapa");
  setenv("XDG_DATA_HOME", "", 1);
  EXPECT_EQ(platform::DefaultUserDir(), "/h/me/.local/share/trotamapa");
  setenv("XDG_DATA_HOME", "relative/path", 1);  // not absolute: ignored
  EXPECT_EQ(platform::DefaultUserDir(), "/h/me/.local/share/trotamapa");
  if (xdg) setenv("XDG_DATA_HOME", saved_xdg.c_str(), 1); else unsetenv("XDG_DATA_HOME");
  if (home) setenv("HOME", saved_home.c_str(), 1); else unsetenv("HOME");
}

TEST(SdlWindow, OpensPresentsWaitsAndCloses) {
  // Whatever display the machine has, the window opens on SDL's own
  // offscreen driver.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  platform::ResetState();
  state().backend = platform::MakeBackend("sdl");
  ASSERT_EQ(platform::DetectAdapter(), 1) << "the dummy video driver always has a display";
  platform::EnterGraphicsMode();
  state().frame[0] = 3;
  state().dirty = true;
  platform::PointerShow();
  platform::Backend& b = *state().backend;
  uint64_t before = b.NowMicros();
  platform::WaitRetrace(3);
  EXPECT_GE(b.NowMicros(), before + 2 * 14268) << "a retrace wait takes real time";
  EXPECT_FALSE(state().dirty) << "the changed frame was presented";
  for (int i = 0; i < 500; ++i) platform::Poll();
  EXPECT_TRUE(b.Audio() != nullptr);
  platform::LeaveGraphicsMode();
  EXPECT_EQ(platform::DetectAdapter(), 1) << "the window opens again";
  platform::ResetState();
}

}  // namespace

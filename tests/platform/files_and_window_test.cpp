// Where the program keeps its files, and the SDL window on SDL's dummy
// video driver (the test environment has no display).
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "data/config_file.h"
#include "data/records_file.h"
#include "data/state.h"
#include "platform/backend.h"
#include "platform/files/atomic_file.h"
#include "platform/kit/kit.h"
#include "platform/kit/png_file.h"
#include "platform/kit/sharp_scale.h"
#include "platform/kit/window_state.h"
#include "platform/platform.h"
#include "platform/state.h"
#include "tests/common/files.h"

namespace {

namespace fs = std::filesystem;
using platform::state;

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A data directory whose shipped CONFIG.DAT is the real one (or config)
// and whose RECORDS.DAT holds records.
fs::path ShippedData(const fs::path& dir, const std::string& config = "", const std::string& records = "100  ANA\r\n") {
  fs::create_directories(dir / "data");
  if (config.empty())
    fs::copy_file(fs::path(TROTAMAPA_SOURCE_DIR) / "assets/CONFIG.DAT", dir / "data" / "CONFIG.DAT");
  else
    tests::WriteBytes(dir / "data" / "CONFIG.DAT", config);
  tests::WriteBytes(dir / "data" / "RECORDS.DAT", records);
  state().dataDir = (dir / "data").string();
  return dir / "data";
}

TEST(UserFiles, FirstRunGetsTheShippedFilesOnceReadAndLaterRunsKeepTheirOwn) {
  auto dir = tests::ScratchDir();
  platform::ResetState();
  const fs::path data = ShippedData(dir);
  state().userDir = (dir / "home" / "a" / "trotamapa").string();
  platform::PrepareUserDir();
  data::CopyShippedFiles();
  EXPECT_EQ(Read(dir / "home/a/trotamapa/CONFIG.DAT"), Read(data / "CONFIG.DAT"));
  EXPECT_EQ(Read(dir / "home/a/trotamapa/RECORDS.DAT"), "100  ANA\r\n");

  tests::WriteBytes(dir / "home/a/trotamapa/CONFIG.DAT", "my config");
  fs::remove(dir / "home/a/trotamapa/RECORDS.DAT");
  fs::remove(data / "RECORDS.DAT");
  platform::PrepareUserDir();
  data::CopyShippedFiles();
  EXPECT_EQ(Read(dir / "home/a/trotamapa/CONFIG.DAT"), "my config");
  EXPECT_FALSE(fs::exists(dir / "home/a/trotamapa/RECORDS.DAT")) << "nothing shipped, nothing made";
  for (const auto& e : fs::directory_iterator(dir / "home/a/trotamapa"))
    EXPECT_TRUE(e.path().filename() == "CONFIG.DAT" || e.path().filename() == "trotamapa.lock")
        << "no temporary file left: " << e.path().filename();

  // A damaged shipped CONFIG.DAT ends the first run before it is copied, so
  // a later run does not take the copy for the user's own.
  tests::WriteBytes(data / "CONFIG.DAT", " 1 \r\n 0 \r\n");
  state().userDir = (dir / "new").string();
  platform::PrepareUserDir();
  try {
    data::CopyShippedFiles();
    ADD_FAILURE() << "a damaged shipped CONFIG.DAT is fatal";
  } catch (const platform::FatalError& e) {
    EXPECT_EQ(e.message, "Input past end of file: CONFIG.DAT");
  }
  EXPECT_EQ(tests::Listing(dir / "new"), std::vector<std::string>{"trotamapa.lock"}) << "only the copy's lock";
}

// A user directory the program cannot write (read-only, full, not a
// directory at all, or none when neither HOME nor XDG_DATA_HOME is set) is
// noted, and the run goes on with the shipped files.
TEST(UserFiles, AnUnwritableUserDirectoryIsNotedNotFatal) {
  auto dir = tests::ScratchDir();
  platform::ResetState();
  ShippedData(dir);

  // The copy's temporary name is taken by a folder: the copy cannot be written.
  state().userDir = (dir / "user").string();
  fs::create_directories(fs::path(platform::TemporaryName((dir / "user" / "CONFIG.DAT").string(), getpid())) / "x");
  testing::internal::CaptureStderr();
  EXPECT_NO_THROW(platform::PrepareUserDir());
  EXPECT_NO_THROW(data::CopyShippedFiles());
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Path/File access error: CONFIG.DAT cannot be written in " + state().userDir + "\n");
  EXPECT_FALSE(fs::exists(dir / "user" / "CONFIG.DAT"));
  EXPECT_EQ(Read(dir / "user" / "RECORDS.DAT"), "100  ANA\r\n");

  // A file where the directory should be: nothing can be made there.
  tests::WriteBytes(dir / "file", "not a folder");
  state().userDir = (dir / "file" / "trotamapa").string();
  testing::internal::CaptureStderr();
  EXPECT_NO_THROW(platform::PrepareUserDir());
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Path not found: " + state().userDir + " (nothing can be saved there)\n");

  // No user directory: one line, the shipped settings in memory, nothing
  // written anywhere.
  state().userDir.clear();
  testing::internal::CaptureStderr();
  platform::PrepareUserDir();
  data::CopyShippedFiles();
  data::LoadConfig();
  EXPECT_EQ(data::state().config.moneyAtStart, 500);
  EXPECT_EQ(data::LoadRecords().names[1], "ANA") << "the shipped table is shown";
  EXPECT_FALSE(data::SaveRecords({}));
  EXPECT_THROW(data::SaveConfig(), platform::FatalError);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Neither HOME nor XDG_DATA_HOME is set: nothing will be saved\n");
}

// Temporary files of the program's own naming left by a killed run go at
// start-up; those of a process still running, and anything else, stay.
TEST(UserFiles, StaleTemporaryFilesAreRemovedAtStartUp) {
  auto dir = tests::ScratchDir();
  platform::ResetState();
  state().userDir = (dir / "user").string();
  state().screenshotDir = (dir / "user" / "screenshots").string();
  fs::create_directories(dir / "user" / "screenshots");
  const pid_t dead = fork();
  if (dead == 0) _exit(0);
  waitpid(dead, nullptr, 0);
  const std::string gone = std::to_string(dead), alive = std::to_string(getppid());
  const std::vector<std::string> removed = {"CONFIG.DAT.tmp" + gone, "RECORDS.DAT.tmp" + gone, "BLASTER.BAT.tmp" + gone,
                                            "screenshots/trotamapa-20260101-120000.png.tmp" + gone};
  const std::vector<std::string> kept = {"RECORDS.DAT.tmp" + alive, "NOTES.TXT.tmp" + gone, "CONFIG.DAT.tmp",
                                         "CONFIG.DAT.tmpx1", "RECORDS.DAT", "trotamapa.lock"};
  for (const auto& n : removed) tests::WriteBytes(dir / "user" / n, "half");
  for (const auto& n : kept) tests::WriteBytes(dir / "user" / n, "mine");
  const fs::path folder = dir / "user" / "screenshots" / ("trotamapa-x.png.tmp" + gone);
  fs::create_directory(folder);  // not a file the program made
  platform::PrepareUserDir();
  for (const auto& n : removed) EXPECT_FALSE(fs::exists(dir / "user" / n)) << n;
  for (const auto& n : kept) EXPECT_TRUE(fs::exists(dir / "user" / n)) << n;
  EXPECT_TRUE(fs::is_directory(folder));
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
  // A relative folder is ignored, with a note once a run: it would follow
  // wherever the game was started from.
  testing::internal::CaptureStderr();
  setenv("XDG_DATA_HOME", "relative/path", 1);
  EXPECT_EQ(platform::DefaultUserDir(), "/h/me/.local/share/trotamapa");
  EXPECT_EQ(platform::DefaultUserDir(), "/h/me/.local/share/trotamapa");
  setenv("HOME", "me\x1b[2J", 1);
  EXPECT_EQ(platform::DefaultUserDir(), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "XDG_DATA_HOME is not an absolute path (relative/path): it is ignored\n"
            "HOME is not an absolute path (me\\e[2J): it is ignored\n");
  unsetenv("HOME");
  EXPECT_EQ(platform::DefaultUserDir(), "") << "nowhere is the user's own";
  setenv("HOME", "", 1);
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(platform::DefaultUserDir(), "");
  if (xdg)
    setenv("XDG_DATA_HOME", saved_xdg.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
  if (home)
    setenv("HOME", saved_home.c_str(), 1);
  else
    unsetenv("HOME");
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

// The window opens as it was left (SetStartWindow), the command line's
// scaling over it, and tells how it stands; the headless back end has none.
TEST(SdlWindow, OpensAsItWasLeftAndTellsHowItStands) {
  using platform::Scaling;
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  struct Case {
    platform::WindowState start;
    std::optional<Scaling> asked;
    platform::WindowState want;
  };
  const Case cases[] = {
      {{}, std::nullopt, {}},
      {{1001, 607, false, Scaling::kFit}, std::nullopt, {1001, 607, false, Scaling::kFit}},
      {{800, 600, false, Scaling::kFit}, Scaling::kWhole, {800, 600, false, Scaling::kWhole}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start.width);
    platform::ResetState();
    platform::SetStartWindow(c.start);
    platform::BackendArgs args;
    args.scaling = c.asked;
    state().backend = platform::MakeBackend("sdl", args);
    ASSERT_TRUE(state().backend->Open());
    EXPECT_EQ(platform::WindowNow(), c.want);
    state().backend->Close();
    EXPECT_FALSE(platform::WindowNow().has_value()) << "closed";
  }
  platform::ResetState();
  state().backend = platform::MakeBackend("headless");
  EXPECT_FALSE(platform::WindowNow().has_value());
  platform::ResetState();
}

// A frame that changes a few rows (a plane over the map) is drawn into the
// window row band by band, and the window then shows what a whole drawing
// of that frame shows: the picture scaled as large as fits, the bars black.
TEST(SdlWindow, AChangedBandShowsAsTheWholeFrameWould) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  std::vector<uint8_t> map(platform::kWidth * platform::kHeight), palette(768);
  for (size_t i = 0; i < map.size(); ++i) map[i] = static_cast<uint8_t>((i / 7 + i / 1280) % 200);
  for (size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<uint8_t>((i * 7) % 64);
  std::vector<uint8_t> flight = map;
  for (int y = 90; y < 100; ++y)
    for (int x = 150; x < 166; ++x) flight[static_cast<size_t>(y * platform::kWidth + x)] = 255;
  // What the window shows: its one window's buffer.
  auto shown = [] {
    for (Uint32 id = 1; id < 1000; ++id)
      if (SDL_Window* w = SDL_GetWindowFromID(id)) {
        SDL_Surface* s = SDL_GetWindowSurface(w);
        const auto* p = static_cast<const uint32_t*>(s->pixels);
        std::vector<uint32_t> out;
        for (int y = 0; y < s->h; ++y)
          for (int x = 0; x < s->w; ++x) out.push_back(p[y * (s->pitch / 4) + x] & 0xFFFFFFu);
        return out;
      }
    return std::vector<uint32_t>{};
  };
  std::vector<uint32_t> windows[2];
  for (int whole = 0; whole < 2; ++whole) {
    platform::ResetState();
    platform::SetStartWindow({1001, 607, false, platform::Scaling::kFit});
    state().backend = platform::MakeBackend("sdl");
    ASSERT_TRUE(state().backend->Open());
    if (!whole) state().backend->Present(map.data(), palette.data());  // then only the plane's rows
    state().backend->Present(flight.data(), palette.data());
    windows[whole] = shown();
    state().backend->Close();
  }
  ASSERT_EQ(windows[0].size(), 1001u * 607u);
  EXPECT_TRUE(windows[0] == windows[1]);
  // The bars are black and the picture is the scaled frame.
  std::vector<uint32_t> argb(map.size());
  for (size_t i = 0; i < argb.size(); ++i) {
    const uint8_t* c = &palette[3 * static_cast<size_t>(flight[i])];
    argb[i] = 0xFF000000u | uint32_t{platform::WidenLevel(c[0])} << 16 | uint32_t{platform::WidenLevel(c[1])} << 8 |
              platform::WidenLevel(c[2]);
  }
  std::vector<uint32_t> expected(1001u * 607u, 0xFF000000u);
  platform::SharpScaler scaler;
  scaler.SetView(platform::ScreenView(1001, 607));
  scaler.Scale(argb.data(), 0, platform::kHeight - 1, expected.data(), 1001);
  for (uint32_t& p : expected) p &= 0xFFFFFFu;
  EXPECT_TRUE(windows[1] == expected);
  EXPECT_EQ(windows[1][0], 0u) << "a bar";
  platform::ResetState();
}

}  // namespace

// The real game in its window on a virtual X display (Xvfb): the display
// going away under it ends it at once with one line and exit code 1, and
// SIGTERM ends it promptly.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/common/files.h"
#include "tests/common/run.h"

namespace {

namespace fs = std::filesystem;

class OnXvfb : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists("/usr/bin/Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    // Xvfb picks a free display itself and writes its number to the pipe:
    // tests and other X servers started at the same time never share one.
    int numbers[2];
    ASSERT_EQ(::pipe(numbers), 0);
    server_ = fork();
    if (server_ == 0) {
      ::close(numbers[0]);
      if (!std::freopen("/dev/null", "w", stderr)) _exit(127);
      const std::string fd = std::to_string(numbers[1]);
      execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-noreset", nullptr);
      _exit(127);
    }
    ::close(numbers[1]);
    std::string told;
    char c = 0;
    while (::read(numbers[0], &c, 1) == 1 && c != '\n') told += c;
    ::close(numbers[0]);
    if (told.empty()) GTEST_SKIP() << "Xvfb did not start";
    display_ = std::stoi(told);
    dir_ = tests::ScratchDir();
  }
  void TearDown() override {
    if (server_ > 0) {
      kill(server_, SIGTERM);
      waitpid(server_, nullptr, 0);
    }
  }
  // The game on the display from its intro, its process id told to pid.
  tests::RunResult Play(pid_t* pid = nullptr) {
    return tests::Run({"--nosound", "--user-dir", (dir_ / "user").string()}, dir_,
                      {.timeoutSeconds = 30,
                       // The sanitizer build's leak check would count what the X and
                       // D-Bus libraries keep when a signal ends the game.
                       .env = {"DISPLAY=:" + std::to_string(display_), "SDL_VIDEODRIVER", "WAYLAND_DISPLAY",
                               "ASAN_OPTIONS=detect_leaks=0"},
                       .started = [pid](pid_t p) {
                         if (pid) *pid = p;
                       }});
  }

  int display_ = 0;
  pid_t server_ = -1;
  fs::path dir_;
};

TEST_F(OnXvfb, TheDisplayGoingAwayEndsTheGameAtOnceWithOneLine) {
  tests::RunResult r;
  std::thread game([&] { r = Play(); });
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));  // the intro plays
  kill(server_, SIGKILL);
  waitpid(server_, nullptr, 0);
  server_ = -1;
  game.join();
  EXPECT_FALSE(r.timedOut) << "the game spun on without its display";
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "Se perdió la conexión con la pantalla: el juego termina.\n");
  EXPECT_LT(r.seconds, 2.5 + 3);
}

TEST_F(OnXvfb, SigtermEndsTheGamePromptly) {
  tests::RunResult r;
  pid_t pid = 0;
  std::thread game([&] { r = Play(&pid); });
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));
  ASSERT_GT(pid, 0);
  kill(pid, SIGTERM);
  game.join();
  EXPECT_FALSE(r.timedOut);
  EXPECT_TRUE(r.exitCode == 0 || r.signal == SIGTERM) << r.exitCode << " " << r.signal << " " << r.err;
  EXPECT_LT(r.seconds, 2.5 + 2.5) << "within the two seconds' grace";
}

}  // namespace

// Screens under test: a back end whose input arrives at given retraces, the
// way a user moves, clicks, holds and types, and the screen's pixels.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/input/replay_script.h"
#include "platform/platform.h"
#include "platform/state.h"

namespace testkit {

using Frame = std::array<uint8_t, platform::kWidth * platform::kHeight>;

// Input on the retrace clock, written as lines of the replay language
// (platform/input/replay_script.h) and played by the same parser. Every input step
// is followed by a few retraces (gap) so that a screen takes one key before
// the next arrives.
class Script {
 public:
  explicit Script(uint64_t start, int gap = 10) : start_(start), gap_(gap) {}

  Script& Move(int x, int y);
  Script& Down(int x, int y);  // move there and press the left button
  Script& Up();
  Script& Click(int x, int y);  // move, press, hold 2 retraces, release
  Script& Tap(int x, int y);    // the same by a finger on a touch screen
  Script& Char(char c);         // an ordinary key (its code page 850 code)
  Script& Enter() { return Input("key Enter"); }
  Script& Esc() { return Input("key Esc"); }
  Script& Tab() { return Input("key Tab"); }
  Script& Space() { return Input("key Space"); }
  Script& Backspace() { return Input("key Backspace"); }
  Script& Extended(uint8_t scan);  // cursor keys and the like
  Script& Type(const std::string& cp850);
  // A negative wait shortens the gap after the last input.
  Script& Wait(int retraces);
  // The framebuffer as it is when this retrace comes, even in the middle of
  // a widget's own loop (a held press, a drag).
  Script& Shot(Frame& into);

  uint64_t start() const { return start_; }
  // The script's text; its shots are named "frame0", "frame1", ... by
  // their place in shots().
  std::string Text();
  const std::vector<Frame*>& shots() const { return shots_; }

 private:
  Script& Input(const std::string& line);
  void Flush();
  uint64_t start_;
  int gap_;
  std::string text_;
  std::string pending_;  // the last input line, whose gap a wait may shorten
  int pendingAfter_ = 0;
  int pace_ = platform::kRetracesAfterInput;
  std::vector<Frame*> shots_;
};

class ScriptedBackend : public platform::Backend {
 public:
  bool Open() override { return true; }
  void Close() override {}
  void Present(const uint8_t*, const uint8_t*) override { ++presents; }
  void Pump(platform::State& s) override;
  uint64_t NowMicros() override { return now_; }
  void WaitUntilMicros(uint64_t t) override { now_ = std::max(now_, t); }
  platform::AudioOut* Audio() override { return nullptr; }

  void Play(Script& script);
  bool Done() const { return events_.empty(); }

  // A mouse driver keeps the pointer inside its confinement; switch that
  // off to feed a widget positions beyond it.
  bool confine = true;
  int presents = 0;
  // The run ends (QuitRequested) this long after the last input, so a
  // widget that waits for input cannot hang a test.
  uint64_t quit_after = 0;

 private:
  struct Event {
    uint64_t retrace = 0;
    platform::ScriptStep step;
    Frame* shot = nullptr;
  };
  uint64_t now_ = 0;
  std::deque<Event> events_;
};

// A fresh program with the scripted back end, the graphics screen in the
// tests' font and palette, the pointer hidden and the screen filled with
// colour 3, so what a widget restores shows against what it drew.
class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  ScriptedBackend& backend() { return *backend_; }
  uint64_t Now() const;
  // A script starting at the next retrace.
  Script NewScript(int gap = 10) const { return Script(Now() + 1, gap); }
  void Play(Script& s) { backend_->Play(s); }

  // Runs passes of a screen (drawing pass first) until the script has
  // played and settle more retraces went by, or until pass returns true.
  // Each pass ends with one retrace, as a screen waiting for input does.
  // Returns the number of passes.
  int RunPasses(const std::function<bool()>& pass, int settle = 3);
  // One drawing pass of the screen, then phase 1.
  void DrawOnce(const std::function<void()>& pass);

  static uint8_t Pixel(int x, int y);
  static const Frame& Screen();
  // Whether every pixel of the rectangle has colour c.
  static bool Filled(int x1, int y1, int x2, int y2, int c);
  static int CountColour(int x1, int y1, int x2, int y2, int c);

  static void ExpectGolden(const std::string& name, const Frame& frame);
  static void ExpectGolden(const std::string& name) { ExpectGolden(name, Screen()); }

  static constexpr int kGround = 3;

 private:
  ScriptedBackend* backend_ = nullptr;
};

// Compares the frame, seen in the program's panel palette, with
// tests/golden/toolkit/NAME.png (tests::ExpectGolden).
void ExpectGoldenFrame(const std::string& name, const Frame& frame);

// Sound requests made since the last call, without the polls of the status.
std::vector<std::string> TakeSoundLog();

}  // namespace testkit

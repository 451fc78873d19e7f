/*
 * Lets toolkit tests play timed input against the platform state and inspect the frame and sounds
 * that result. A Script gathers input as text, which ScriptedBackend::Play parses into a queue of
 * events stamped with retrace counts, and Pump applies those that are due. ScreenTest::SetUp has
 * to install the backend before a script is played; RunPasses then repeats the widget pass, one
 * retrace apart, until the queue is empty and the screen has settled.
 */
#include "screen_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "data/palette_file.h"
#include "platform/files/cp850.h"
#include "platform/input/key_names.h"
#include "platform/kit/kit.h"
#include "platform/kit/png_file.h"
#include "platform/sound/sound.h"
#include "platform/state.h"
#include "test_font.h"
#include "tests/common/files.h"
#include "tests/common/golden.h"
#include "toolkit/screen.h"
#include "toolkit/state.h"

namespace testkit {

namespace {
std::string At(int x, int y) { return " " + std::to_string(x) + " " + std::to_string(y); }
}  // namespace

// The newest input is held back in pending_ so that a negative Wait can still shorten the gap
// after it. A pace line is written only when that gap differs from the last one written: after
// gaps of 10 and 10, a gap of 8 adds "pace 8", and the next 10 adds "pace 10".
void Script::Flush() {
  if (pending_.empty()) return;
  if (pendingAfter_ != pace_) {
    pace_ = pendingAfter_;
    text_ += "pace " + std::to_string(pace_) + "\n";
  }
  text_ += pending_ + "\n";
  pending_.clear();
}

Script& Script::Input(const std::string& line) {
  Flush();
  pending_ = line;
  pendingAfter_ = gap_;
  return *this;
}

Script& Script::Move(int x, int y) { return Input("move" + At(x, y)); }
Script& Script::Down(int x, int y) { return Input("down" + At(x, y)); }
Script& Script::Up() { return Input("up"); }
Script& Script::Click(int x, int y) { return Input("click" + At(x, y)); }
Script& Script::Tap(int x, int y) { return Input("tap" + At(x, y)); }

Script& Script::Char(char c) {
  if (c == ' ') return Space();
  return Input("key " + platform::Cp850ToUtf8(std::string(1, c)));
}

// Searches the names for the one with this scan code, so each name listed must be known to
// NamedKey, whose result is used unchecked. An unlisted code fails the test and adds no input.
Script& Script::Extended(uint8_t scan) {
  for (const char* name : {"Up", "Down", "Left", "Right", "Home", "End", "PgUp", "PgDn", "Ins", "Del", "F1", "F2",
                           "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10"})
    if (platform::NamedKey(name)->scan == scan) return Input(std::string("key ") + name);
  ADD_FAILURE() << "no key name for scan code " << int{scan};
  return *this;
}

Script& Script::Type(const std::string& cp850) {
  for (char c : cp850) Char(c);
  return *this;
}

Script& Script::Wait(int retraces) {
  // A negative wait takes retraces off the gap after the input just added: a gap of 10 and
  // Wait(-3) leave 7. It must directly follow an input, since a shot or an ordinary wait has
  // already written the pending line out. Going below zero fails the test and leaves a gap of 0.
  if (retraces < 0) {
    EXPECT_FALSE(pending_.empty() || pendingAfter_ + retraces < 0) << "a wait of " << retraces << " goes back too far";
    pendingAfter_ = std::max(0, pendingAfter_ + retraces);
    return *this;
  }
  Flush();
  text_ += "wait " + std::to_string(retraces) + "\n";
  return *this;
}

// Only the address is kept, so the frame must live until the script has been played. The number in
// the name is its index in shots_.
Script& Script::Shot(Frame& into) {
  Flush();
  text_ += "shot frame" + std::to_string(shots_.size()) + "\n";
  shots_.push_back(&into);
  return *this;
}

std::string Script::Text() {
  // Without this the last input would be missing from the text.
  Flush();
  return text_;
}

void ScriptedBackend::Play(Script& script) {
  uint64_t at = script.start();
  // Each step is stamped with the time reached so far, then its own gap is added. From 100, a step
  // with 5 after it and a wait of 20 put the next event at 125; the wait itself is not queued.
  for (const platform::ScriptStep& st : platform::ParseScript(script.Text(), "script", true)) {
    Event e{at, st, nullptr};
    // Skips the five letters of "frame" to get the index that Shot wrote.
    if (st.kind == platform::ScriptStep::kShot) e.shot = script.shots().at(std::stoul(st.path.substr(5)));
    if (st.kind != platform::ScriptStep::kWait) events_.push_back(e);
    at += static_cast<uint64_t>(st.retracesAfter);
  }
  // A backstop for code that loops on its own waiting for input: 3000 retraces after the script's
  // end Pump asks the program to quit.
  quit_after = at + 3000;
}

void ScriptedBackend::Pump(platform::State& s) {
  using platform::ScriptStep;
  // Takes every event already due, in order, so several can land in one call. Only the front is
  // looked at, so events must be queued in time order.
  while (!events_.empty() && events_.front().retrace <= s.retraces) {
    // A copy, because pop_front destroys the queued event while its step is still needed.
    const Event e = events_.front();
    events_.pop_front();
    const ScriptStep& st = e.step;
    switch (st.kind) {
      case ScriptStep::kMove:
      case ScriptStep::kPress:
        s.mouseX = confine ? std::clamp(st.x, s.areaX1, s.areaX2) : st.x;
        s.mouseY = confine ? std::clamp(st.y, s.areaY1, s.areaY2) : st.y;
        if (st.kind == ScriptStep::kPress) {
          s.mouseLeft = true;
          // Set by a press and kept through moves and the release, so a widget acting on the
          // release still knows it was a finger. A key clears it.
          s.touchPointer = st.touch;
        }
        break;
      case ScriptStep::kRelease: s.mouseLeft = s.mouseRight = false; break;
      case ScriptStep::kKey:
        // With 15 keys waiting, a further one is dropped.
        if (s.keys.size() < 15) s.keys.push_back(st.key);
        s.touchPointer = false;
        break;
      case ScriptStep::kShot: *e.shot = s.frame; break;
      default: ADD_FAILURE() << "the toolkit tests play no " << st.kind << " step"; break;
    }
  }
  if (events_.empty() && quit_after > 0 && s.retraces > quit_after) s.quit = true;
}

void ScreenTest::SetUp() {
  platform::ResetState();
  toolkit::ResetState();
  platform::State& s = platform::state();
  auto b = std::make_unique<ScriptedBackend>();
  // Taken before the move empties b. The state owns the backend, so this pointer is good only
  // until the state lets go of it.
  backend_ = b.get();
  s.backend = std::move(b);
  s.videoMode = 0x13;
  s.pointerLevel = -1;  // hidden, as after a mouse reset: frames are the framebuffer
  const platform::Palette p = TestPalette();
  std::copy(p.begin(), p.end(), s.dac.begin());
  platform::SetFont(TestFont());
  platform::FillScreen(kGround);
  platform::SoundLogEnable(true);
  // Discards earlier entries so that a test reads only its own sounds.
  TakeSoundLog();
}

void ScreenTest::TearDown() {
  platform::SoundLogEnable(false);
  platform::ResetState();
  toolkit::ResetState();
}

uint64_t ScreenTest::Now() const { return platform::state().retraces; }

// Returns the number of passes run, counting the one that returns true. Once the events are used
// up, passes go on for settle more retraces so that widgets can finish reacting: with the queue
// first seen empty at 500 and settle 20, the last pass is the first at 520 or later.
int ScreenTest::RunPasses(const std::function<bool()>& pass, int settle) {
  int passes = 0;
  uint64_t quiet_since = 0;
  for (;;) {
    ++passes;
    const bool done = pass();
    // The first pass draws and later ones only react, unless a pass sets the phase back to
    // drawing.
    if (!toolkit::ScreenDrawn()) toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawn);
    if (done) break;
    if (backend_->Done()) {
      if (quiet_since == 0) quiet_since = Now();
      if (Now() >= quiet_since + static_cast<uint64_t>(settle)) break;
    }
    platform::WaitRetrace(1);
  }
  return passes;
}

void ScreenTest::DrawOnce(const std::function<void()>& pass) {
  toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawing);
  pass();
  toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawn);
}

uint8_t ScreenTest::Pixel(int x, int y) {
  // The frame is stored row by row, so x must stay below kWidth or the read falls in the next row.
  return platform::state().frame[static_cast<size_t>(y * platform::kWidth + x)];
}

const Frame& ScreenTest::Screen() { return platform::state().frame; }

// Both corners are included: (3, 3) to (5, 4) covers 6 pixels.
int ScreenTest::CountColour(int x1, int y1, int x2, int y2, int c) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += Pixel(x, y) == c;
  return n;
}

bool ScreenTest::Filled(int x1, int y1, int x2, int y2, int c) {
  return CountColour(x1, y1, x2, y2, c) == (x2 - x1 + 1) * (y2 - y1 + 1);
}

void ScreenTest::ExpectGolden(const std::string& name, const Frame& frame) { ExpectGoldenFrame(name, frame); }

void ExpectGoldenFrame(const std::string& name, const Frame& frame) {
  // Goldens are viewed in the program's palette when it is there.
  platform::Palette view = TestPalette();
  // The palette is optional: if reading it throws, view keeps the test palette.
  try {
    view = data::ReadPalette((tests::AssetsDir() / "PANEL.PAL").string());
  } catch (...) {
  }
  tests::ExpectGolden("toolkit/" + name, frame.data(), view);
}

std::vector<std::string> TakeSoundLog() {
  // Kept across calls and tests as the count of entries already handed out. A log shorter than
  // that has been restarted, so reading begins at 0 again. Status entries are left out of the
  // result but still counted.
  static size_t seen = 0;
  const auto& log = platform::SoundLog();
  if (seen > log.size()) seen = 0;
  std::vector<std::string> out;
  for (size_t i = seen; i < log.size(); ++i)
    if (log[i].text.rfind("status", 0) != 0) out.push_back(log[i].text);
  seen = log.size();
  return out;
}

}  // namespace testkit

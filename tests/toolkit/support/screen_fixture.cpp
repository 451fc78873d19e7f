#include "screen_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "data/palette_file.h"
#include "platform/kit.h"
#include "platform/png_file.h"
#include "platform/sound.h"
#include "platform/state.h"
#include "test_font.h"
#include "tests/common/files.h"
#include "tests/common/golden.h"
#include "toolkit/screen.h"
#include "toolkit/state.h"

namespace testkit {

Script& Script::Add(Event e, int after) {
  e.retrace = at_;
  events_.push_back(e);
  at_ += static_cast<uint64_t>(after);
  return *this;
}

Script& Script::Move(int x, int y) {
  Event e;
  e.kind = Event::kMove;
  e.x = x;
  e.y = y;
  return Add(e, gap_);
}

Script& Script::Down(int x, int y) {
  Event m;
  m.kind = Event::kMove;
  m.x = x;
  m.y = y;
  Add(m, 0);
  Event e;
  e.kind = Event::kPress;
  return Add(e, gap_);
}

Script& Script::Up() {
  Event e;
  e.kind = Event::kRelease;
  return Add(e, gap_);
}

Script& Script::Click(int x, int y) {
  Event m;
  m.kind = Event::kMove;
  m.x = x;
  m.y = y;
  Add(m, 0);
  Event p;
  p.kind = Event::kPress;
  Add(p, 2);
  Event r;
  r.kind = Event::kRelease;
  return Add(r, gap_);
}

Script& Script::Char(char c) {
  Event e;
  e.kind = Event::kKey;
  e.key = {static_cast<uint8_t>(c), 0};
  return Add(e, gap_);
}

Script& Script::Enter() {
  Event e;
  e.kind = Event::kKey;
  e.key = {13, platform::scan::Enter};
  return Add(e, gap_);
}

Script& Script::Esc() {
  Event e;
  e.kind = Event::kKey;
  e.key = {27, platform::scan::Esc};
  return Add(e, gap_);
}

Script& Script::Tab() {
  Event e;
  e.kind = Event::kKey;
  e.key = {9, platform::scan::Tab};
  return Add(e, gap_);
}

Script& Script::Space() {
  Event e;
  e.kind = Event::kKey;
  e.key = {' ', platform::scan::Space};
  return Add(e, gap_);
}

Script& Script::Backspace() {
  Event e;
  e.kind = Event::kKey;
  e.key = {8, platform::scan::Backspace};
  return Add(e, gap_);
}

Script& Script::Extended(uint8_t scan) {
  Event e;
  e.kind = Event::kKey;
  e.key = {0, scan};
  return Add(e, gap_);
}

Script& Script::Type(const std::string& cp850) {
  for (char c : cp850) Char(c);
  return *this;
}

Script& Script::Wait(int retraces) {
  at_ += static_cast<uint64_t>(retraces);
  return *this;
}

Script& Script::Shot(Frame& into) {
  Event e;
  e.kind = Event::kShot;
  e.shot = &into;
  return Add(e, 0);
}

void ScriptedBackend::Play(Script& script) {
  for (auto& e : script.events()) events_.push_back(e);
  quit_after = script.End() + 3000;
}

void ScriptedBackend::Pump(platform::State& s) {
  while (!events_.empty() && events_.front().retrace <= s.retraces) {
    const Script::Event e = events_.front();
    events_.pop_front();
    switch (e.kind) {
      case Script::Event::kMove:
        s.mouseX = confine ? std::clamp(e.x, s.areaX1, s.areaX2) : e.x;
        s.mouseY = confine ? std::clamp(e.y, s.areaY1, s.areaY2) : e.y;
        break;
      case Script::Event::kPress: s.mouseLeft = true; break;
      case Script::Event::kRelease: s.mouseLeft = s.mouseRight = false; break;
      case Script::Event::kKey:
        if (s.keys.size() < 15) s.keys.push_back(e.key);
        break;
      case Script::Event::kShot: *e.shot = s.frame; break;
    }
  }
  if (events_.empty() && quit_after > 0 && s.retraces > quit_after) s.quit = true;
}

void ScreenTest::SetUp() {
  platform::ResetState();
  toolkit::ResetState();
  platform::State& s = platform::state();
  auto b = std::make_unique<ScriptedBackend>();
  backend_ = b.get();
  s.backend = std::move(b);
  s.videoMode = 0x13;
  s.pointerLevel = -1;  // hidden, as after a mouse reset: frames are the framebuffer
  const platform::Palette p = TestPalette();
  std::copy(p.begin(), p.end(), s.dac.begin());
  platform::SetFont(TestFont());
  platform::FillScreen(kGround);
  platform::SoundLogEnable(true);
  TakeSoundLog();
}

void ScreenTest::TearDown() {
  platform::SoundLogEnable(false);
  platform::ResetState();
  toolkit::ResetState();
}

uint64_t ScreenTest::Now() const { return platform::state().retraces; }

int ScreenTest::RunPasses(const std::function<bool()>& pass, int settle) {
  int passes = 0;
  uint64_t quiet_since = 0;
  for (;;) {
    ++passes;
    const bool done = pass();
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
  return platform::state().frame[static_cast<size_t>(y * platform::kWidth + x)];
}

const Frame& ScreenTest::Screen() { return platform::state().frame; }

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
  try {
    view = data::ReadPalette((tests::AssetsDir() / "PANEL.PAL").string());
  } catch (...) {
  }
  tests::ExpectGolden("toolkit/" + name, frame.data(), view);
}

std::vector<std::string> TakeSoundLog() {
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

// The headless back end: no window, a virtual clock and scripted input.
// A wait moves the clock to its end at once and plays the script commands
// that fall due on the way; the audio output renders up to the same time.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/backend.h"
#include "platform/input/replay_script.h"
#include "platform/kit/png_file.h"
#include "platform/platform.h"
#include "platform/sound/sound.h"
#include "platform/state.h"

namespace platform {
namespace {

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend(std::vector<ScriptStep> steps, std::unique_ptr<VirtualAudioOut> audio, bool merge)
      : steps_(std::move(steps)), audio_(std::move(audio)), merge_(merge) {}

  // The display always opens; closing it leaves the audio output to the
  // sound driver, which closes it itself.
  bool Open() override { return true; }
  void Close() override {}
  void Present(const uint8_t*, const uint8_t*) override {}

  void Pump(State& s) override {
    for (const ScriptStep& st : pending_) {
      switch (st.kind) {
        case ScriptStep::kKey: PushKey(s, st.key); break;
        case ScriptStep::kMove: MovePointer(s, st.x, st.y); break;
        case ScriptStep::kPress:
          MovePointer(s, st.x, st.y);
          if (st.left) s.mouseLeft = true;
          if (st.right) s.mouseRight = true;
          s.touchPointer = st.touch;
          break;
        case ScriptStep::kRelease:
          if (st.left) s.mouseLeft = false;
          if (st.right) s.mouseRight = false;
          break;
        case ScriptStep::kWheel: s.wheel += st.x; break;
        default: break;
      }
    }
    pending_.clear();
    if (quit_) s.quit = true;
  }

  uint64_t NowMicros() override { return now_; }

  void WaitUntilMicros(uint64_t t) override {
    now_ = std::max(now_, t);
    RunDueSteps();
    if (audio_) audio_->AdvanceTo(now_);
  }

  // Retrace by retrace, without the program's passes in between: the first
  // retrace with a script step for the program, the end of a sound or t
  // ends it, exactly where a pass at every retrace would have seen them
  // (the input is moved in by the pump after the wait, as at any retrace).
  bool WaitIdleUntilMicros(State& s, uint64_t t) override {
    if (!merge_) return Backend::WaitIdleUntilMicros(s, t);
    const uint64_t endings = SoundEndings();
    for (uint64_t n = RetracesBy(now_) + 1;; ++n) {
      WaitUntilMicros(std::min(t, RetraceStartMicros(n)));
      if (!pending_.empty() || quit_ || now_ >= t || SoundEndings() != endings) return false;
    }
  }

  AudioOut* Audio() override { return audio_.get(); }

 private:
  // A step is due at its retrace start; the clock counts retraces from 0.
  uint64_t DueMicros() const {
    return static_cast<uint64_t>(std::llround(static_cast<double>(due_) * kRetraceMicros));
  }

  void RunDueSteps() {
    while (!quit_ && DueMicros() <= now_) {
      if (next_ >= steps_.size()) {
        quit_ = true;  // the script has run out: as if the window were closed
        break;
      }
      const ScriptStep& st = steps_[next_++];
      due_ += static_cast<uint64_t>(st.retracesAfter);
      switch (st.kind) {
        case ScriptStep::kWait: break;
        case ScriptStep::kQuit: quit_ = true; break;
        case ScriptStep::kHold:
          // Nothing more happens, as in a program that hangs, until the
          // run is ended from outside.
          for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
        case ScriptStep::kShot: Shot(st); break;
        default: pending_.push_back(st); break;
      }
    }
  }

  static void Shot(const ScriptStep& st) {
    const State& s = state();
    std::string why;
    if (!WritePng(st.path, s.frame.data(), kWidth, kHeight, s.dac.data(), &why))
      Fatal("Path/File access error: " + st.path + " " + why);
  }

  std::vector<ScriptStep> steps_;
  std::unique_ptr<VirtualAudioOut> audio_;
  std::vector<ScriptStep> pending_;  // input waiting for the next pump
  size_t next_ = 0;
  uint64_t due_ = 0;  // retrace at which the next step runs
  uint64_t now_ = 0;
  bool quit_ = false;
  bool merge_;  // sleeps through quiet retraces as a window does
};

}  // namespace

namespace backend::headless {
std::unique_ptr<Backend> Make(const BackendArgs& args) {
  std::vector<ScriptStep> steps;
  if (!args.script.empty()) steps = LoadScript(args.script, args.places);
  if (!args.audioOut.empty())
    if (std::string failure = CheckOutputPath(args.audioOut); !failure.empty()) Fatal(failure);
  return std::make_unique<HeadlessBackend>(std::move(steps), MakeVirtualAudioOut(args.audioOut),
                                           args.mergeQuietRetraces);
}
}  // namespace backend::headless

}  // namespace platform

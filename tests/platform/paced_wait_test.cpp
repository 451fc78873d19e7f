// A busy input loop is paced to the retrace, but a key or a click that comes
// during that wait is answered at once, and the loop's next paced wait is
// skipped so that a long pass reaches whatever answers it; explicit retrace
// waits (fades, animations) keep their time whatever comes.
#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/kit/kit.h"
#include "platform/platform.h"
#include "platform/state.h"

namespace {

using platform::state;

// A clock that gives one key at a set time to waits that take input.
class KeyAtBackend : public platform::Backend {
 public:
  explicit KeyAtBackend(uint64_t key_at) : keyAt_(key_at) {}
  bool Open() override { return true; }
  void Close() override {}
  void Present(const uint8_t*, const uint8_t*) override { ++presents; }
  void Pump(platform::State&) override {}
  uint64_t NowMicros() override { return now_; }
  void WaitUntilMicros(uint64_t t) override { now_ = std::max(now_, t); }
  bool WaitForInputUntilMicros(platform::State& s, uint64_t t) override {
    if (keyAt_ >= now_ && keyAt_ < t) {
      now_ = keyAt_;
      keyAt_ = UINT64_MAX;
      platform::PushKey(s, platform::Key{'a', 0x1E});
      return true;
    }
    WaitUntilMicros(t);
    return false;
  }
  platform::AudioOut* Audio() override { return nullptr; }
  int presents = 0;

 private:
  uint64_t keyAt_;
  uint64_t now_ = 0;
};

TEST(PacedWait, AKeyEndsAPollLoopsWaitAtOnce) {
  platform::ResetState();
  auto backend = std::make_unique<KeyAtBackend>(20000);  // during the second retrace
  KeyAtBackend& b = *backend;
  state().backend = std::move(backend);
  for (int i = 0; i < 48; ++i) platform::Poll();  // waits until the first retrace
  EXPECT_EQ(b.NowMicros(), 14268u);
  EXPECT_EQ(state().retraces, 1u);
  for (int i = 0; i < 48; ++i) platform::Poll();
  EXPECT_EQ(b.NowMicros(), 20000u) << "woken by the key";
  ASSERT_EQ(state().keys.size(), 1u);
  EXPECT_EQ(state().retraces, 1u) << "the second retrace is still to come";
  state().dirty = true;  // the key changed the screen
  const int presented = b.presents;
  for (int i = 0; i < 48; ++i) platform::Poll();
  EXPECT_EQ(b.presents, presented + 1) << "shown at once";
  EXPECT_EQ(b.NowMicros(), 20000u) << "a pass longer than the pacing reaches what answers the key without a wait";
  for (int i = 0; i < 48; ++i) platform::Poll();
  EXPECT_EQ(b.NowMicros(), 28536u) << "then the loop is paced to the retrace again";
  EXPECT_EQ(state().retraces, 2u);
  platform::ResetState();
}

TEST(PacedWait, RetraceWaitsKeepTheirTimeWhateverComes) {
  platform::ResetState();
  auto backend = std::make_unique<KeyAtBackend>(5000);
  KeyAtBackend& b = *backend;
  state().backend = std::move(backend);
  platform::WaitRetrace(3);
  EXPECT_EQ(b.NowMicros(), 42805u);
  EXPECT_EQ(state().retraces, 3u);
  EXPECT_TRUE(state().keys.empty()) << "the key comes to the next poll loop";
  platform::ResetState();
}

}  // namespace

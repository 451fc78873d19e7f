// The sound card output on SDL's dummy audio driver: it pulls the source,
// lets the device go while nothing sounds and says when it has none.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/backend/sdl.h"
#include "platform/platform.h"

namespace {
using namespace platform;

// Hands out silence and counts the frames asked for, which is all these tests need to see whether
// the device is pulling.
class PulledSource : public AudioSource {
 public:
  void Render(int16_t* out, int frames) override {
    for (int i = 0; i < 2 * frames; ++i) out[i] = 0;
    frames_ += frames;
  }
  // Atomic because the device pulls while the test's own thread sleeps or reads the count.
  std::atomic<int64_t> frames_{0};
};

TEST(SdlAudioOut, PullsTheSourceFromTheDevice) {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "needs SDL_AUDIODRIVER=dummy";
  PulledSource source;
  auto out = MakeSdlAudioOut();
  ASSERT_TRUE(out->Open(44100, &source));
  EXPECT_EQ(out->Rate(), 44100);
  // Polls with a limit of 5 s, so a slow start does not fail the test and a quick one does not
  // hold it up.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (source.frames_ == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_GT(source.frames_, 0);
  out->Lock();  // the device waits while the driver holds the lock
  // Read only once the lock is held; a pull finishing between an earlier read and the lock would
  // look like a broken lock.
  int64_t held = source.frames_;
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(source.frames_, held);
  out->Unlock();
  out->Close();
  int64_t closed = source.frames_;
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(source.frames_, closed) << "nothing pulls after closing";
  EXPECT_TRUE(out->Open(44100, &source)) << "opens again";
  out->Close();
}

// Sleeps the whole time before comparing, so false means that not one frame was pulled in that
// span.
bool PullsWithin(PulledSource& source, double seconds) {
  const int64_t before = source.frames_;
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  return source.frames_ != before;
}

TEST(SdlAudioOut, LetsTheDeviceGoWhileNothingSounds) {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "needs SDL_AUDIODRIVER=dummy";
  PulledSource source;
  auto out = MakeSdlAudioOut();
  ASSERT_TRUE(out->Open(44100, &source));
  out->SetSounding(true);
  EXPECT_TRUE(PullsWithin(source, 0.1));
  out->SetSounding(false);
  EXPECT_TRUE(PullsWithin(source, 0.1)) << "a quiet moment keeps the device";
  // With the 0.1 s check before it, 2.3 s have passed since the sound stopped, a little over the 2
  // s limit.
  std::this_thread::sleep_for(std::chrono::milliseconds(2200));
  EXPECT_FALSE(PullsWithin(source, 0.1)) << "closed after 2 s of nothing";
  out->SetSounding(true);
  EXPECT_TRUE(PullsWithin(source, 0.2)) << "the next sound opens it again";
  // Letting the device go on purpose must not be reported as losing it.
  EXPECT_EQ(out->Lost(), "");
  out->Close();
}

TEST(SdlAudioOut, SaysWhyWhenThereIsNoDevice) {
  const char* was = std::getenv("SDL_AUDIODRIVER");
  // Copied before setenv, which may invalidate the pointer from getenv. Afterwards the pointer
  // serves only to tell an unset variable from an empty one.
  const std::string saved = was ? was : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  PulledSource source;
  auto out = MakeSdlAudioOut();
  EXPECT_TRUE(out->Open(44100, &source)) << "the device opens in the background";
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Open has already returned true, so the failure can only be seen by asking Lost until it gives
  // a reason.
  while (out->Lost().empty() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_NE(out->Lost(), "");
  EXPECT_EQ(source.frames_, 0);
  out->Close();
  if (was)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace

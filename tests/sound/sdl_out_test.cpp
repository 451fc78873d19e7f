// The sound card output through SDL_mixer, on SDL's dummy audio driver.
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

// Opens the SDL output on a source of silence that counts the frames asked of it, so the count
// alone tells whether the device is pulling. It has to rise after Open, stand still between Lock
// and Unlock and again after Close.
class PulledSource : public AudioSource {
 public:
  void Render(int16_t* out, int frames) override {
    for (int i = 0; i < 2 * frames; ++i) out[i] = 0;
    frames_ += frames;
  }
  // Atomic, because Render adds to it off the test's thread while the test polls it.
  std::atomic<int64_t> frames_{0};
};

TEST(SdlAudioOut, PullsTheSourceFromTheDevice) {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "needs SDL_AUDIODRIVER=dummy";
  // Declared before the output, so it is destroyed after it.
  PulledSource source;
  auto out = MakeSdlAudioOut();
  ASSERT_TRUE(out->Open(44100, &source));
  EXPECT_EQ(out->Rate(), 44100);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Ends at the first pull; the five seconds bound the wait if none comes.
  while (source.frames_ == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_GT(source.frames_, 0);
  out->Lock();  // the device waits while the driver holds the lock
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

}  // namespace

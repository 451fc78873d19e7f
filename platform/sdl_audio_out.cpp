// The sound card output: SDL_mixer opens the device and pulls the sound
// driver's mixer through its music hook. The device is opened in exactly
// 16-bit stereo at the mixer's rate (SDL converts when the card differs),
// with a 512-frame buffer: about 12 ms at 44.1 kHz, so a click is heard
// well within 40 ms of its request.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <mutex>
#include <vector>

#include "platform/platform.h"

namespace platform {
namespace {

constexpr int kBufferFrames = 512;

class SdlAudioOut : public AudioOut {
 public:
  ~SdlAudioOut() override { Close(); }

  bool Open(int rate, AudioSource* source) override {
    Close();
    if (rate <= 0 || !source) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(rate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      source_ = source;
      rate_ = rate;
    }
    Mix_HookMusic(&SdlAudioOut::Hook, this);
    open_ = true;
    return true;
  }

  void Close() override {
    if (!open_) return;
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::lock_guard<std::mutex> lock(mutex_);
    source_ = nullptr;
    rate_ = 0;
    open_ = false;
  }

  void Lock() override { mutex_.lock(); }
  void Unlock() override { mutex_.unlock(); }
  int Rate() const override { return rate_; }

 private:
  // Runs on SDL's audio thread.
  static void SDLCALL Hook(void* self, Uint8* stream, int len) {
    auto* out = static_cast<SdlAudioOut*>(self);
    std::lock_guard<std::mutex> lock(out->mutex_);
    int frames = len / 4;
    if (out->source_ && frames > 0) {
      // The stream may not be aligned for 16-bit access.
      static thread_local std::vector<int16_t> buf;
      buf.resize(2 * static_cast<size_t>(frames));
      out->source_->Render(buf.data(), frames);
      std::memcpy(stream, buf.data(), 4 * static_cast<size_t>(frames));
    }
  }

  std::mutex mutex_;
  AudioSource* source_ = nullptr;
  int rate_ = 0;
  bool open_ = false;
};

}  // namespace

std::unique_ptr<AudioOut> MakeSdlAudioOut() { return std::make_unique<SdlAudioOut>(); }

}  // namespace platform

// Click-to-sound latency: the program's sound driver on the real SDL audio
// output (whatever SDL_AUDIODRIVER picks; "dummy" keeps the device's
// timing without a card), asked for the button click as a button does it,
// then timed until the click's first sample leaves the mixer. With the
// output's buffer (measured from its callbacks) and the input side this
// gives the delay from the press to the sound. The input side: a waiting
// screen's poll loop is woken by the click at once (bench_input_latency
// measures that path to the picture); a click that comes while the program
// waits out retraces (a button's or a list's animation) waits up to one
// more retrace, 14.3 ms. After 2 s of silence the output lets its device
// go, so those clicks are also timed after a silence: the device is opened
// again first. Target: under 40 ms. With a driver named (pulseaudio or
// pipewire) the output plays to a private sound server with a null sink
// (bench/sound_server.h).
//
//   bench_click_latency [clicks] [dummy|pulseaudio|pipewire]
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>

#include "bench/sound_server.h"
#include "bench/x_session.h"
#include "platform/backend/sdl.h"
#include "platform/platform.h"
#include "platform/sound/sound.h"
#include "platform/state.h"

namespace fs = std::filesystem;

namespace {

constexpr double kInputMs = 2.0;  // events are waited for in whole milliseconds
constexpr double kRetraceMs = 1000.0 / 70.086;

// Watches what the mixer gives the device.
struct Watch {
  std::atomic<bool> armed{false};
  std::atomic<int64_t> heard_us{-1};
  std::mutex m;
  std::vector<int64_t> calls_us;
  std::vector<int> frames;
};

int64_t NowUs() {
  return std::chrono::duration_cast<std::chrono::microseconds>(bench::Clock::now().time_since_epoch()).count();
}

class WatchedSource : public platform::AudioSource {
 public:
  WatchedSource(platform::AudioSource* inner, Watch* w) : inner_(inner), w_(w) {}
  void Render(int16_t* out, int frames) override {
    inner_->Render(out, frames);
    Watched(out, frames);
  }
  // The window's output plays the click on its own stream.
  void RenderPart(int16_t* out, int frames, Part part) override {
    inner_->RenderPart(out, frames, part);
    if (part == Part::kEffects) Watched(out, frames);
  }
  bool PartSounding(Part part) const override { return inner_->PartSounding(part); }
  uint64_t Endings() const override { return inner_->Endings(); }

 private:
  void Watched(const int16_t* out, int frames) {
    const int64_t t = NowUs();
    {
      std::lock_guard<std::mutex> lock(w_->m);
      w_->calls_us.push_back(t);
      w_->frames.push_back(frames);
    }
    if (w_->armed && std::any_of(out, out + 2 * frames, [](int16_t v) { return v != 0; })) {
      w_->heard_us = t;
      w_->armed = false;
    }
  }

  platform::AudioSource* inner_;
  Watch* w_;
};

class WatchedOut : public platform::AudioOut {
 public:
  explicit WatchedOut(Watch* w) : out_(platform::MakeSdlAudioOut()), w_(w) {}
  bool Open(int rate, platform::AudioSource* source) override {
    source_ = std::make_unique<WatchedSource>(source, w_);
    return out_->Open(rate, source_.get());
  }
  void Close() override { out_->Close(); }
  void Lock() override { out_->Lock(); }
  void Unlock() override { out_->Unlock(); }
  int Rate() const override { return out_->Rate(); }
  void SetSounding(bool sounding) override { out_->SetSounding(sounding); }
  std::string Lost() const override { return out_->Lost(); }

 private:
  std::unique_ptr<platform::AudioOut> out_;
  std::unique_ptr<WatchedSource> source_;
  Watch* w_;
};

// A back end with no window: a real clock and the watched audio output.
class AudioOnly : public platform::Backend {
 public:
  explicit AudioOnly(Watch* w) : audio_(w) {}
  bool Open() override { return true; }
  void Close() override {}
  void Present(const uint8_t*, const uint8_t*) override {}
  void Pump(platform::State&) override {}
  uint64_t NowMicros() override { return static_cast<uint64_t>(NowUs() - start_); }
  void WaitUntilMicros(uint64_t t) override {
    while (NowMicros() < t) bench::Sleep(0.0002);
  }
  platform::AudioOut* Audio() override { return &audio_; }

 private:
  WatchedOut audio_;
  int64_t start_ = NowUs();
};

}  // namespace

int main(int argc, char** argv) {
  const int clicks = argc > 1 ? std::max(5, std::atoi(argv[1])) : 40;
  const std::string driver = argc > 2 ? argv[2] : "";
  // Static: the failures below end with std::exit, which still stops it.
  static std::unique_ptr<bench::SoundServer> server;
  if (!driver.empty() && driver != "dummy") {
    server = std::make_unique<bench::SoundServer>(driver);
    if (!server->ok()) {
      std::fprintf(stderr, "the %s server did not start (is its package installed?)\n", driver.c_str());
      return 1;
    }
  } else if (!driver.empty() || !getenv("SDL_AUDIODRIVER")) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  Watch watch;
  platform::State& s = platform::state();
  s.dataDir = (fs::path(TROTAMAPA_SOURCE_DIR) / "assets").string();
  s.backend = std::make_unique<AudioOnly>(&watch);
  platform::SoundInit(true);
  if (!platform::SoundDriverPresent()) {
    std::fprintf(stderr, "no audio output could be opened\n");
    return 1;
  }
  // Milliseconds from each request to its first sample mixed, the
  // clicks each after silence seconds with the retrace clock's heartbeat.
  auto time_clicks = [&](int n, double silence) {
    std::vector<double> delays;
    for (int i = 0; i < n; ++i) {
      while (platform::SoundStatus(platform::kVoiceDevice) != 0) bench::Sleep(0.001);
      for (double waited = 0; waited < silence; waited += 0.014) {
        platform::SoundRetrace();
        bench::Sleep(0.014);
      }
      platform::SoundRetrace();
      bench::Sleep(0.003 + 0.0007 * (i % 17));  // clicks fall anywhere in a buffer
      watch.heard_us = -1;
      watch.armed = true;
      const int64_t t0 = NowUs();
      int status = 0;
      platform::SoundLoad(platform::kVoiceDevice, "BOTON.VOC", status);
      platform::SoundStart(platform::kVoiceDevice);
      if (status != 0) {
        std::fprintf(stderr, "BOTON.VOC did not load (status %d)\n", status);
        std::exit(1);
      }
      while (watch.heard_us < 0 && NowUs() - t0 < 1000000) bench::Sleep(0.0002);
      if (watch.heard_us < 0) {
        std::fprintf(stderr, "the click was never heard\n");
        std::exit(1);
      }
      delays.push_back(static_cast<double>(watch.heard_us - t0) / 1000.0);
    }
    std::sort(delays.begin(), delays.end());
    return delays;
  };
  bench::Sleep(0.2);  // the device opens on its own thread
  const std::vector<double> delays = time_clicks(clicks, 0);
  const std::vector<double> after_silence = time_clicks(std::max(5, clicks / 4), 2.5);
  platform::SoundShutdown();
  std::vector<double> periods;
  int frames = 0;
  {
    std::lock_guard<std::mutex> lock(watch.m);
    for (size_t i = 1; i < watch.calls_us.size(); ++i)
      periods.push_back(static_cast<double>(watch.calls_us[i] - watch.calls_us[i - 1]) / 1000.0);
    if (!watch.frames.empty()) frames = watch.frames.back();
  }
  std::sort(periods.begin(), periods.end());
  const double buffer_ms = periods.empty() ? 0 : periods[periods.size() / 2];
  const double worst = kInputMs + delays.back() + buffer_ms;
  std::printf("audio driver %s: buffer of %d frames, a callback every %.1f ms\n", getenv("SDL_AUDIODRIVER"), frames,
              buffer_ms);
  std::printf(
      "click request to its first sample mixed: median %.1f ms, worst %.1f ms (%d clicks); after 2.5 s of "
      "silence (the device opened again): median %.1f ms, worst %.1f ms (%zu clicks)\n",
      delays[delays.size() / 2], delays.back(), clicks, after_silence[after_silence.size() / 2],
      after_silence.back(), after_silence.size());
  std::printf(
      "click-to-sound latency on a waiting screen: at most %.1f ms (input %.0f ms + mixing + one buffer "
      "played); during a retrace wait at most %.1f ms; after a silence at most %.1f ms (target: under "
      "40 ms)\n",
      worst, kInputMs, worst + kRetraceMs, kInputMs + after_silence.back() + buffer_ms);
  return 0;
}

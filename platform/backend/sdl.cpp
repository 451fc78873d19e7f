// The SDL2 back end: a resizable window showing the 320x200 screen at 4:3
// with sharp (nearest) scaling, the keyboard and mouse, and the sound card
// output on SDL's audio device. The window draws nothing on its own
// initiative except to repaint the last frame after a resize or an expose. The sound keys (volume_keys.h)
// are its own: they show the volume in the title for a moment, never on
// the screen, which belongs to the game.
#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/backend/sdl.h"
#include "platform/input/key_names.h"
#include "platform/kit/png_file.h"
#include "platform/input/pumped_button.h"
#include "platform/platform.h"
#include "platform/sound/sound.h"
#include "platform/state.h"
#include "platform/kit/view_rect.h"
#include "platform/kit/screen_note.h"
#include "platform/sound/volume_keys.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// Input is fetched from the window system at most this often; busy loops
// poll far more often than anything can change.
constexpr uint64_t kPumpIntervalMicros = 2000;
// How far before a retrace start AlignRetraces leaves the clock.
constexpr uint64_t kAlignMarginMicros = 50;

constexpr const char* kTitle = "Trotamapa";
// How long the title shows the volume after a sound key.
constexpr uint64_t kVolumeTitleMicros = 2000000;

// The extended keys of the PC keyboard by SDL key, as their names.
const char* ExtendedKeyName(SDL_Keycode sym, bool numlock) {
  switch (sym) {
    case SDLK_RETURN: case SDLK_KP_ENTER: return "Enter";
    case SDLK_ESCAPE: return "Esc";
    case SDLK_TAB: return "Tab";
    case SDLK_BACKSPACE: return "Backspace";
    case SDLK_UP: return "Up";
    case SDLK_DOWN: return "Down";
    case SDLK_LEFT: return "Left";
    case SDLK_RIGHT: return "Right";
    case SDLK_HOME: return "Home";
    case SDLK_END: return "End";
    case SDLK_PAGEUP: return "PgUp";
    case SDLK_PAGEDOWN: return "PgDn";
    case SDLK_INSERT: return "Ins";
    case SDLK_DELETE: return "Del";
    case SDLK_F1: return "F1";
    case SDLK_F2: return "F2";
    case SDLK_F3: return "F3";
    case SDLK_F4: return "F4";
    case SDLK_F5: return "F5";
    case SDLK_F6: return "F6";
    case SDLK_F7: return "F7";
    case SDLK_F8: return "F8";
    case SDLK_F9: return "F9";
    case SDLK_F10: return "F10";
    default: break;
  }
  if (numlock) return nullptr;  // the keypad types digits
  switch (sym) {
    case SDLK_KP_8: return "Up";
    case SDLK_KP_2: return "Down";
    case SDLK_KP_4: return "Left";
    case SDLK_KP_6: return "Right";
    case SDLK_KP_7: return "Home";
    case SDLK_KP_1: return "End";
    case SDLK_KP_9: return "PgUp";
    case SDLK_KP_3: return "PgDn";
    case SDLK_KP_0: return "Ins";
    case SDLK_KP_PERIOD: return "Del";
    default: return nullptr;
  }
}

// SDL falls back to windows nobody can see when there is no display; they
// count only when asked for by name (SDL_VIDEODRIVER, as the tests do).
bool Set(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

// Why the window cannot be opened, as one line for the player.
void NoWindow(const std::string& why) {
  std::fprintf(stderr, "No se puede abrir la ventana del juego: %s\n", why.c_str());
}

// SDL's own reason, ended by one full stop.
std::string SdlSays() {
  std::string e = SDL_GetError();
  if (e.empty()) return "SDL no encuentra ninguna pantalla.";
  return "SDL: " + e + (e.back() == '.' ? "" : ".");
}

// The display the environment names, for a message.
std::string DisplayNamed() {
  std::string named;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
    if (Set(name)) named += std::string(named.empty() ? "" : ", ") + name + "=" + std::getenv(name);
  return named;
}

// Without a sound card ALSA, which SDL loads for its audio, writes its own
// error lines to the terminal. Its error handler is made silent: the one
// line "Sin sonido: ..." says what matters.
void SilentAlsaError(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa() {
  static std::once_flag once;
  std::call_once(once, [] {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // Kept loaded for good: SDL's own dlopen gets this same library.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;
    if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) set(SilentAlsaError);
  });
}

bool RealDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  std::string name = driver;
  if (name != "offscreen" && name != "dummy") return true;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return asked && name == asked;
}

// The sound card output: SDL's audio device, opened in exactly 16-bit
// stereo at the mixer's rate (SDL converts when the card differs), with a
// 512-frame buffer: about 12 ms at 44.1 kHz, so a click is heard well within
// 40 ms of its request. The device is opened and closed on a thread of its
// own: without any device SDL tries every driver in turn, which takes about
// 100 ms, and the window's first picture does not wait for that; what plays
// meanwhile starts when the device is ready. While nothing sounds for
// kIdleMicros the device is closed (SDL's audio thread wakes for every
// buffer even when paused) and the next sound opens it again.
constexpr int kBufferFrames = 512;
constexpr auto kIdle = std::chrono::seconds(2);

class SdlAudioOut : public AudioOut {
 public:
  ~SdlAudioOut() override { Close(); }

  bool Open(int rate, AudioSource* source) override {
    Close();
    if (rate <= 0 || !source) return false;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      source_ = source;
      endings_ = source->Endings();
      rate_ = rate;
    }
    {
      std::lock_guard<std::mutex> lock(control_);
      quit_ = false;
      wanted_ = true;  // at once: the first sound comes soon after
      sounding_ = false;
      quietSince_ = Clock::now();
      lost_.clear();
    }
    worker_ = std::thread(&SdlAudioOut::Run, this);
    return true;
  }

  void Close() override {
    if (!worker_.joinable()) return;
    {
      std::lock_guard<std::mutex> lock(control_);
      quit_ = true;
    }
    changed_.notify_all();
    worker_.join();
    std::lock_guard<std::mutex> lock(mutex_);
    source_ = nullptr;
    rate_ = 0;
  }

  void Lock() override { mutex_.lock(); }
  void Unlock() override { mutex_.unlock(); }
  int Rate() const override { return rate_; }

  void SetSounding(bool sounding) override {
    std::lock_guard<std::mutex> lock(control_);
    if (sounding == sounding_) return;
    sounding_ = sounding;
    if (sounding) wanted_ = true;
    quietSince_ = Clock::now();
    changed_.notify_all();
  }

  std::string Lost() const override {
    std::lock_guard<std::mutex> lock(control_);
    return lost_;
  }

 private:
  // The device's own thread: opens it when wanted, closes it after a quiet
  // spell and at the end. One failed opening is final.
  void Run() {
    bool initialised = false;
    SDL_AudioDeviceID device = 0;
    std::unique_lock<std::mutex> lock(control_);
    while (!quit_) {
      if (!device && wanted_ && lost_.empty()) {
        lock.unlock();
        std::string error;
        QuietAlsa();
        initialised = initialised || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (initialised) {
          SDL_AudioSpec want{}, have{};
          want.freq = rate_;
          want.format = AUDIO_S16SYS;
          want.channels = 2;
          want.samples = kBufferFrames;
          want.callback = &SdlAudioOut::Fill;
          want.userdata = this;
          device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
          if (device) SDL_PauseAudioDevice(device, 0);
        }
        if (!device) {
          error = SDL_GetError();
          // Done with SDL's audio before saying so: the driver then closes
          // this output without waiting (ALSA's device watch takes up to
          // 100 ms to stop).
          if (initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
          initialised = false;
        }
        lock.lock();
        if (!device) {
          lost_ = error.empty() ? "SDL" : error;
          break;
        }
        continue;
      }
      if (device && !sounding_) {
        const auto until = quietSince_ + kIdle;
        if (Clock::now() >= until) {
          wanted_ = false;
          lock.unlock();
          SDL_CloseAudioDevice(device);
          device = 0;
          lock.lock();
          continue;
        }
        changed_.wait_until(lock, until);
        continue;
      }
      changed_.wait(lock);
    }
    lock.unlock();
    if (device) SDL_CloseAudioDevice(device);
    if (initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // SDL keeps per-thread data (its error text) for this thread, which it
    // did not start itself; it goes with the thread only when asked.
    SDL_TLSCleanup();
  }

  // Runs on SDL's audio thread.
  static void SDLCALL Fill(void* self, Uint8* stream, int len) {
    auto* out = static_cast<SdlAudioOut*>(self);
    bool ended = false;
    {
      std::lock_guard<std::mutex> lock(out->mutex_);
      int frames = len / 4;
      if (out->source_ && frames > 0) {
        // The stream may not be aligned for 16-bit access.
        static thread_local std::vector<int16_t> buf;
        buf.resize(2 * static_cast<size_t>(frames));
        out->source_->Render(buf.data(), frames);
        std::memcpy(stream, buf.data(), 4 * static_cast<size_t>(frames));
        const uint64_t endings = out->source_->Endings();
        ended = endings != out->endings_;
        out->endings_ = endings;
      } else {
        std::memset(stream, 0, static_cast<size_t>(len));
      }
    }
    // A sound has ended: a screen waiting for it (a song to start again)
    // is woken by any event.
    if (ended) {
      SDL_Event e{};
      e.type = SDL_USEREVENT;
      SDL_PushEvent(&e);
    }
  }

  std::mutex mutex_;  // what the audio thread pulls
  AudioSource* source_ = nullptr;
  int rate_ = 0;
  uint64_t endings_ = 0;  // the source's endings at the last buffer
  mutable std::mutex control_;  // what the device's thread does
  std::condition_variable changed_;
  std::thread worker_;
  bool quit_ = false;
  bool wanted_ = false;    // the device should be open
  bool sounding_ = false;  // something plays
  Clock::time_point quietSince_;
  std::string lost_;  // why the device could not be opened
};

class SdlBackend : public Backend {
 public:
  SdlBackend() : start_(Clock::now()) {}
  ~SdlBackend() override {
    Close();
    audio_.reset();
    SDL_Quit();
  }

  bool Open() override {
    if (window_) return true;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    // The 320 x 200 picture is scaled by the processor into the window's own
    // buffer: cheaper to start and to keep than an OpenGL driver (a software
    // one holds more memory than the whole game), and a frame still costs a
    // few milliseconds at full screen. SDL_RENDER_DRIVER and
    // SDL_FRAMEBUFFER_ACCELERATION in the environment choose otherwise.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // Without a display server there is nothing to try (SDL_VIDEODRIVER
    // may still name a driver that needs none).
    if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("SDL_VIDEODRIVER")) {
      NoWindow("no hay pantalla (no están definidas DISPLAY ni WAYLAND_DISPLAY).");
      return false;
    }
    // Only an X display: SDL is not to try Wayland first, whose library
    // fills the terminal with its own complaints when there is none.
    if (!Set("WAYLAND_DISPLAY") && !Set("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      NoWindow("no se puede usar la pantalla (" + DisplayNamed() + "). " + SdlSays());
      return false;
    }
    if (!RealDisplay()) {
      NoWindow("no se puede usar la pantalla (" + DisplayNamed() + ").");
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
      return false;
    }
    window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 720,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (window_ && !renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_)
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kWidth,
                                   kHeight);
    if (!texture_) {
      NoWindow(SdlSays());
      Close();
      return false;
    }
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    SDL_SetWindowMinimumSize(window_, kWidth, kHeight * 6 / 5);
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
    frame_.fill(0);
    palette_.fill(0);
    // Black at once; the picture itself is drawn by the first present.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
    return true;
  }

  void Close() override {
    // Textures go before their renderer, which frees them with itself.
    if (note_) SDL_DestroyTexture(note_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) {
      SDL_StopTextInput();
      SDL_DestroyWindow(window_);
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    note_ = nullptr;
    noteUntil_ = 0;
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    titleUntil_ = 0;
  }

  void Present(const uint8_t* pixels, const uint8_t* palette) override {
    // The same picture again (the black of a screen being set up, a fade's
    // unchanged step) is not drawn again: the window shows it already.
    if (std::equal(pixels, pixels + kWidth * kHeight, frame_.begin()) &&
        std::equal(palette, palette + 768, palette_.begin()))
      return;
    std::copy(pixels, pixels + kWidth * kHeight, frame_.begin());
    std::copy(palette, palette + 768, palette_.begin());
    Render();
  }

  void Pump(State& s) override {
    if (!window_) return;
    uint64_t now = NowMicros();
    if (now - lastPump_ < kPumpIntervalMicros && lastPump_ != 0) return;
    PumpNow(s, now);
  }

  bool WaitForInputUntilMicros(State& s, uint64_t t) override { return WaitForEvents(s, t, false); }

  bool WaitIdleUntilMicros(State& s, uint64_t t) override {
    // The note over the picture and the volume in the title go on time.
    for (uint64_t until : {noteUntil_, titleUntil_})
      if (until != 0) t = std::min(t, until);
    return WaitForEvents(s, t, true);
  }

  // Waits until t; a key, a button or a close request ends the wait at
  // once (true). Other events (the pointer, the window, a sound's end) are
  // taken in and, for an idle wait, end it at the next retrace start.
  bool WaitForEvents(State& s, uint64_t t, bool idle) {
    if (!window_) {
      WaitUntilMicros(t);
      return false;
    }
    const size_t keys = s.keys.size();
    const bool left = s.mouseLeft, right = s.mouseRight;
    for (;;) {
      const uint64_t now = NowMicros();
      if (now >= t) return false;
      // Events are waited for in whole milliseconds, rounded up: the time
      // is met at most 1 ms late, with one wake-up (a second, shorter
      // sleep would double the waiting screens' wake-ups).
      if (SDL_WaitEventTimeout(nullptr, static_cast<int>((t - now + 999) / 1000))) {
        PumpNow(s, NowMicros());
        if (s.keys.size() != keys || s.mouseLeft != left || s.mouseRight != right || s.quit) return true;
        if (idle) t = std::min(t, RetraceStartMicros(RetracesBy(NowMicros()) + 1));
        continue;
      }
      WaitUntilMicros(t);  // SDL's clock may end the wait a little early
      return false;
    }
  }

  // Moves every pending event into the state.
  void PumpNow(State& s, uint64_t now) {
    lastPump_ = now;
    if (titleUntil_ != 0 && now >= titleUntil_) {
      SDL_SetWindowTitle(window_, kTitle);
      titleUntil_ = 0;
    }
    if (noteUntil_ != 0 && now >= noteUntil_) {
      SDL_DestroyTexture(note_);
      note_ = nullptr;
      noteUntil_ = 0;
      Render();
    }
    left_.BeginPump(s.mouseLeft);
    right_.BeginPump(s.mouseRight);
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(s, e);
  }

  uint64_t NowMicros() override {
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start_).count());
  }

  void WaitUntilMicros(uint64_t t) override {
    if (t > NowMicros()) std::this_thread::sleep_until(start_ + std::chrono::microseconds(t));
  }

  void AlignRetraces() override {
    const uint64_t now = NowMicros();
    const uint64_t gap = RetraceStartMicros(RetracesBy(now) + 1) - now;
    // The clock only ever moves on, and stops a little short of the start.
    if (gap > kAlignMarginMicros) start_ -= std::chrono::microseconds(gap - kAlignMarginMicros);
  }

  AudioOut* Audio() override {
    if (!audio_) audio_ = MakeSdlAudioOut();
    return audio_.get();
  }

 private:
  void Render() {
    if (!renderer_) return;
    uint32_t lut[256];
    for (int i = 0; i < 256; ++i)
      lut[i] = 0xFF000000u | static_cast<uint32_t>(WidenLevel(palette_[3 * i] & 63)) << 16 |
               static_cast<uint32_t>(WidenLevel(palette_[3 * i + 1] & 63)) << 8 |
               WidenLevel(palette_[3 * i + 2] & 63);
    void* dst = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &dst, &pitch) == 0) {
      for (int y = 0; y < kHeight; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst) + y * pitch);
        const uint8_t* src = frame_.data() + y * kWidth;
        for (int x = 0; x < kWidth; ++x) row[x] = lut[src[x]];
      }
      SDL_UnlockTexture(texture_);
    }
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    ViewRect v = ScreenView(ow, oh);
    SDL_Rect r{v.x, v.y, v.w, v.h};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &r);
    if (note_) {
      // Scaled as the picture is, so it reads the same at any window size.
      auto scaled = [&](int n, int size, int of) { return static_cast<int>(static_cast<long long>(n) * size / of); };
      SDL_Rect d{v.x + scaled(kScreenNoteMargin, v.w, kWidth), v.y + scaled(kScreenNoteMargin, v.h, kHeight),
                 scaled(noteW_, v.w, kWidth), scaled(noteH_, v.h, kHeight)};
      SDL_RenderCopy(renderer_, note_, nullptr, &d);
    }
    SDL_RenderPresent(renderer_);
  }

  // A window position (in window points) to the screen pixel under it.
  void PointerTo(State& s, int wx, int wy) {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    if (ww <= 0 || wh <= 0) return;
    double sx = static_cast<double>(ow) / ww, sy = static_cast<double>(oh) / wh;
    int px = 0, py = 0;
    WindowToScreen(ScreenView(ow, oh), (wx + 0.5) * sx, (wy + 0.5) * sy, px, py);
    s.mouseX = std::clamp(px, s.areaX1, s.areaX2);
    s.mouseY = std::clamp(py, s.areaY1, s.areaY2);
  }

  void ToggleFullscreen() {
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    Render();
  }

  // The note over the picture for two seconds, in the game's font; before
  // the font is loaded there is only the title or the terminal.
  void ShowNote(const std::string& text, const State& s) {
    const ScreenNote n = MakeScreenNote(text, s.font);
    if (n.width == 0) return;
    if (note_) SDL_DestroyTexture(note_);
    note_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, n.width, n.height);
    if (!note_) return;
    SDL_SetTextureBlendMode(note_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(note_, SDL_ScaleModeNearest);
    SDL_UpdateTexture(note_, nullptr, n.argb.data(), n.width * 4);
    noteW_ = n.width;
    noteH_ = n.height;
    noteUntil_ = NowMicros() + kScreenNoteMicros;
    Render();
  }

  // F12: the exact frame (without the pointer) into the screenshot folder.
  static bool Screenshot(const State& s) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (s.screenshotDir.empty()) {
      std::fprintf(stderr, "Screenshot could not be written: there is no user directory\n");
      return false;
    }
    fs::path dir = s.screenshotDir;
    fs::create_directories(dir, ec);
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    fs::path file;
    for (int n = 0; n < 100; ++n) {
      file = dir / ("trotamapa-" + std::string(stamp) + (n ? "-" + std::to_string(n) : "") + ".png");
      if (!fs::exists(file, ec)) break;
    }
    std::string why;
    const bool written = WritePng(file.string(), s.frame.data(), kWidth, kHeight, s.dac.data(), &why);
    if (written)
      std::printf("Screenshot: %s\n", file.string().c_str());
    else
      std::fprintf(stderr, "Screenshot could not be written: %s %s\n", file.string().c_str(), why.c_str());
    std::fflush(stdout);
    return written;
  }

  // Ctrl+M, Ctrl+Up/Down and Ctrl with the keypad's + and -: true when the
  // press was one of them. A held mute key flips the mute once.
  bool SoundKey(const SDL_KeyboardEvent& key, const State& s) {
    Uint16 mod = key.keysym.mod;
    VolumeKey v = VolumeKeyFor((mod & KMOD_CTRL) != 0, (mod & (KMOD_ALT | KMOD_GUI)) != 0,
                               SDL_GetKeyName(key.keysym.sym));
    if (v == VolumeKey::kNone) return false;
    if (v == VolumeKey::kMute && key.repeat) return true;
    ApplyVolumeKey(v);
    SDL_SetWindowTitle(window_, VolumeTitle(SoundVolume(), SoundMuted()).c_str());
    titleUntil_ = NowMicros() + kVolumeTitleMicros;
    ShowNote(VolumeNote(SoundVolume(), SoundMuted()), s);
    return true;
  }

  void Handle(State& s, const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT: s.quit = true; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) s.quit = true;
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_EXPOSED)
          Render();
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) s.mouseLeft = s.mouseRight = false;
        break;
      case SDL_KEYDOWN: {
        SDL_Keycode sym = e.key.keysym.sym;
        Uint16 mod = e.key.keysym.mod;
        // The character a sound key may type (the keypad's + and -) comes
        // next and is dropped with it.
        swallowText_ = SoundKey(e.key, s);
        if (swallowText_) break;
        if ((sym == SDLK_RETURN && (mod & KMOD_ALT)) || sym == SDLK_F11) {
          if (!e.key.repeat) ToggleFullscreen();
          break;
        }
        if (sym == SDLK_F12) {
          if (!e.key.repeat) ShowNote(ScreenshotNote(Screenshot(s)), s);
          break;
        }
        if (const char* name = ExtendedKeyName(sym, mod & KMOD_NUM))
          if (auto k = NamedKey(name)) PushKey(s, *k);
        break;
      }
      case SDL_KEYUP: swallowText_ = false; break;
      case SDL_TEXTINPUT:
        if (swallowText_) {
          swallowText_ = false;
          break;
        }
        if (auto text = DecodeUtf8(e.text.text))
          for (char32_t c : *text)
            if (auto k = CharKey(c)) PushKey(s, *k);
        break;
      case SDL_MOUSEMOTION: PointerTo(s, e.motion.x, e.motion.y); break;
      case SDL_MOUSEWHEEL:
        s.wheel += e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        PointerTo(s, e.button.x, e.button.y);
        if (down) s.touchPointer = e.button.which == SDL_TOUCH_MOUSEID;  // SDL's finger as a mouse
        if (e.button.button == SDL_BUTTON_LEFT) left_.Event(s.mouseLeft, down);
        if (e.button.button == SDL_BUTTON_RIGHT) right_.Event(s.mouseRight, down);
        break;
      }
      default: break;
    }
  }

  Clock::time_point start_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* note_ = nullptr;  // the note over the picture, while it shows
  int noteW_ = 0, noteH_ = 0;
  uint64_t noteUntil_ = 0;
  SDL_Texture* texture_ = nullptr;
  std::array<uint8_t, kWidth * kHeight> frame_{};
  std::array<uint8_t, 768> palette_{};
  std::unique_ptr<AudioOut> audio_;
  uint64_t lastPump_ = 0;
  uint64_t titleUntil_ = 0;  // when the title goes back from the volume
  bool swallowText_ = false;  // the next text came with a sound key
  PumpedButton left_, right_;
};

}  // namespace

std::unique_ptr<AudioOut> MakeSdlAudioOut() { return std::make_unique<SdlAudioOut>(); }

namespace backend::sdl {
std::unique_ptr<Backend> Make(const BackendArgs&) { return std::make_unique<SdlBackend>(); }
}  // namespace backend::sdl

}  // namespace platform

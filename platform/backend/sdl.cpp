// The SDL2 back end: a resizable window showing the 320x200 screen at 4:3
// as large as fits with sharp pixels (platform/kit/sharp_scale.h), the keyboard
// and mouse, and the sound card
// output on SDL's audio device. The window draws nothing on its own
// initiative except to repaint the last frame after a resize or an expose. The sound keys (volume_keys.h)
// are its own: they show the volume in the title for a moment, never on
// the screen, which belongs to the game.
#include <SDL.h>
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/backend/sdl.h"
#include "platform/input/key_names.h"
#include "platform/input/pumped_button.h"
#include "platform/kit/png_file.h"
#include "platform/kit/screen_note.h"
#include "platform/kit/sharp_scale.h"
#include "platform/kit/view_rect.h"
#include "platform/kit/window_state.h"
#include "platform/platform.h"
#include "platform/sound/sound.h"
#include "platform/sound/volume_keys.h"
#include "platform/state.h"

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

// SIGTERM and SIGINT end the program its usual way, as a closed window
// does; one not obeyed within two seconds (a screen that does not poll, a
// teardown that hangs), or a second one, ends the process outright. SDL
// leaves a handler that is there alone.
volatile sig_atomic_t gTerminating = 0;

void DieOf(int sig) {
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigaction(sig, &dfl, nullptr);
  raise(sig);
}

void OnTerminate(int sig) {
  if (gTerminating) DieOf(sig);
  gTerminating = sig;
  alarm(2);
}

void OnOverdue(int) { DieOf(gTerminating ? gTerminating : SIGTERM); }

void CatchTermination() {
  struct sigaction a {};
  a.sa_handler = OnTerminate;
  sigemptyset(&a.sa_mask);
  sigaction(SIGTERM, &a, nullptr);
  sigaction(SIGINT, &a, nullptr);
  a.sa_handler = OnOverdue;
  sigaction(SIGALRM, &a, nullptr);
}

// The X server gone under the game (killed, its session ended): nothing
// that needs it can run any more, the window's teardown included, which
// otherwise spins waiting for it. One line and exit code 1, at once; every
// file the game writes is replaced whole, so none is left half written.
int OnDisplayLost(void*) {
  static const char kLine[] = "Se perdió la conexión con la pantalla: el juego termina.\n";
  if (write(2, kLine, sizeof kLine - 1) < 0) _exit(1);
  _exit(1);
}

// Through the X library SDL has loaded, when it has: the game links none.
void WatchDisplay() {
  void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!x11) return;
  using Handler = int (*)(void*);
  if (auto set = reinterpret_cast<Handler (*)(Handler)>(dlsym(x11, "XSetIOErrorHandler"))) set(OnDisplayLost);
  dlclose(x11);  // SDL keeps it loaded
}

// The extended keys of the PC keyboard by SDL key, as their names.
const char* ExtendedKeyName(SDL_Keycode sym, bool numlock) {
  switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return "Enter";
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

// The sound card output: SDL's audio devices, opened in exactly 16-bit
// stereo at the mixer's rate (SDL converts when the card differs), two of
// them: the music on a buffer of 2048 frames (46 ms at 44.1 kHz), so the
// device and a sound server wake about 22 times a second while a song
// plays, and the recordings and tones on one of 256 frames (5.8 ms), so a
// click is heard well within 40 ms of its request even when its device
// has to be opened first. Each is opened while its
// part sounds and closed after kIdle of silence (SDL's audio thread wakes
// for every buffer even when paused), and opened again by the next sound.
// The devices are opened and closed on a thread of their own: without any
// device SDL tries every driver in turn, which takes about 100 ms, and the
// window's first picture does not wait for that; what plays meanwhile
// starts when the device is ready. An audio driver that gives only one
// device (SDL's dummy driver, JACK) gets one stream of 512 frames (12 ms)
// for everything once it has refused a second one (the first recording
// or tone of the run then waits for the music's device to be opened
// again).
constexpr int kMusicBufferFrames = 2048;
constexpr int kEffectsBufferFrames = 256;
constexpr int kSingleBufferFrames = 512;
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
      lost_.clear();
      single_ = false;
      streams_[0].frames = kMusicBufferFrames;
      for (Stream& st : streams_) {
        st.all = false;
        st.out = this;
        st.wanted = st.part == AudioSource::Part::kMusic;  // at once: the first sound comes soon after
        st.sounding = false;
        st.quietSince = Clock::now();
      }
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

  // Whether anything sounds, and which of the parts.
  void SetSounding(bool sounding) override {
    bool parts[2] = {false, false};
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!source_) return;
      for (int i = 0; i < 2; ++i) parts[i] = sounding && source_->PartSounding(streams_[i].part);
    }
    std::lock_guard<std::mutex> lock(control_);
    if (single_) parts[0] = sounding, parts[1] = false;
    bool any = false;
    for (int i = 0; i < 2; ++i) {
      Stream& st = streams_[i];
      if (parts[i] == st.sounding) continue;
      st.sounding = parts[i];
      if (parts[i]) st.wanted = true;
      st.quietSince = Clock::now();
      any = true;
    }
    if (any) changed_.notify_all();
  }

  std::string Lost() const override {
    std::lock_guard<std::mutex> lock(control_);
    return lost_;
  }

 private:
  struct Stream {
    AudioSource::Part part;
    int frames;
    bool all = false;  // the one stream of a driver with one device: every part
    SdlAudioOut* out = nullptr;
    SDL_AudioDeviceID device = 0;
    bool wanted = false;    // the device should be open
    bool sounding = false;  // its part plays
    Clock::time_point quietSince{};
  };

  // Opens a stream's device; false (and why in error) when there is none.
  bool OpenDevice(Stream& st, std::string& error) {
    SDL_AudioSpec want{}, have{};
    want.freq = rate_;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(st.frames);
    want.callback = &SdlAudioOut::Fill;
    want.userdata = &st;
    st.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (st.device) SDL_PauseAudioDevice(st.device, 0);
    if (!st.device) error = SDL_GetError();
    return st.device != 0;
  }

  // The devices' own thread: opens each when wanted, closes it after a
  // quiet spell and at the end. One failed opening is final.
  void Run() {
    bool initialised = false;
    std::unique_lock<std::mutex> lock(control_);
    while (!quit_) {
      Stream* opening = nullptr;
      for (Stream& st : streams_)
        if (!opening && !st.device && st.wanted && lost_.empty()) opening = &st;
      if (opening) {
        lock.unlock();
        std::string error;
        QuietAlsa();
        initialised = initialised || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        const bool opened = initialised && OpenDevice(*opening, error);
        if (!initialised) error = SDL_GetError();
        lock.lock();
        Stream& other = streams_[opening == &streams_[0] ? 1 : 0];
        if (!opened && other.device && !single_) {
          // A second device refused: one stream plays everything.
          single_ = true;
          const SDL_AudioDeviceID device = std::exchange(other.device, 0);
          lock.unlock();
          SDL_CloseAudioDevice(device);
          lock.lock();
          Stream& one = streams_[0];
          one.all = true;
          one.frames = kSingleBufferFrames;
          one.wanted = true;
          one.sounding = streams_[0].sounding || streams_[1].sounding;
          one.quietSince = Clock::now();
          streams_[1].wanted = streams_[1].sounding = false;
          continue;
        }
        if (!opened) {
          lost_ = error.empty() ? "SDL" : error;
          break;
        }
        continue;
      }
      // The next quiet device to close, or the time to look again.
      Clock::time_point next = Clock::time_point::max();
      Stream* closing = nullptr;
      for (Stream& st : streams_) {
        if (!st.device || st.sounding) continue;
        const auto until = st.quietSince + kIdle;
        if (Clock::now() >= until) closing = &st;
        next = std::min(next, until);
      }
      if (closing) {
        closing->wanted = false;
        const SDL_AudioDeviceID device = closing->device;
        closing->device = 0;
        lock.unlock();
        SDL_CloseAudioDevice(device);
        lock.lock();
        continue;
      }
      if (next == Clock::time_point::max())
        changed_.wait(lock);
      else
        changed_.wait_until(lock, next);
    }
    std::vector<SDL_AudioDeviceID> open;
    for (Stream& st : streams_)
      if (st.device) open.push_back(std::exchange(st.device, 0));
    lock.unlock();
    for (SDL_AudioDeviceID d : open) SDL_CloseAudioDevice(d);
    // Done with SDL's audio before a failure is told: the driver then
    // closes this output without waiting (ALSA's device watch takes up to
    // 100 ms to stop).
    if (initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // SDL keeps per-thread data (its error text) for this thread, which it
    // did not start itself; it goes with the thread only when asked.
    SDL_TLSCleanup();
  }

  // Runs on SDL's audio thread of the stream's device.
  static void SDLCALL Fill(void* stream_, Uint8* stream, int len) {
    auto* st = static_cast<Stream*>(stream_);
    SdlAudioOut* out = st->out;
    bool ended = false;
    {
      std::lock_guard<std::mutex> lock(out->mutex_);
      int frames = len / 4;
      if (out->source_ && frames > 0) {
        // The stream may not be aligned for 16-bit access.
        static thread_local std::vector<int16_t> buf;
        buf.resize(2 * static_cast<size_t>(frames));
        if (st->all)
          out->source_->Render(buf.data(), frames);
        else
          out->source_->RenderPart(buf.data(), frames, st->part);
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

  std::mutex mutex_;  // what the audio threads pull
  AudioSource* source_ = nullptr;
  int rate_ = 0;
  uint64_t endings_ = 0;        // the source's endings at the last buffer
  mutable std::mutex control_;  // what the devices' thread does
  std::condition_variable changed_;
  std::thread worker_;
  bool quit_ = false;
  bool single_ = false;  // the driver gives one device: streams_[0] plays all
  Stream streams_[2] = {{AudioSource::Part::kMusic, kMusicBufferFrames},
                        {AudioSource::Part::kEffects, kEffectsBufferFrames}};
  std::string lost_;  // why a device could not be opened
};

// Drawing straight into the window's own buffer, without a renderer: the
// picture is scaled by the program and only the window rows a change
// reaches are drawn and sent to the display. A renderer named in the
// environment (SDL_RENDER_DRIVER, a graphics card's) gets the picture as a
// texture instead.
bool DrawsIntoWindow(SDL_Window* window) {
  const char* driver = std::getenv("SDL_RENDER_DRIVER");
  if (driver && *driver && std::string(driver) != "software") return false;
  const Uint32 format = SDL_GetWindowPixelFormat(window);
  return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

class SdlBackend : public Backend {
 public:
  explicit SdlBackend(const BackendArgs& args) : start_(Clock::now()), args_(args) { CatchTermination(); }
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
    if (!OpenWindow()) {
      NoWindow(SdlSays());
      Close();
      return false;
    }
    WatchDisplay();
    SDL_SetWindowMinimumSize(window_, kWidth, kHeight * 6 / 5);
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
    frame_.fill(0);
    palette_.fill(0);
    argb_.fill(0xFF000000u);
    // Black at once; the picture itself is drawn by the first present.
    DrawAll(false);
    return true;
  }

  // The window as the player left it last time (or as the command line
  // asks), drawn into directly or through a renderer.
  bool OpenWindow() {
    WindowState w = state().startWindow;
    if (args_.fullscreen) w.fullscreen = true;
    if (args_.scaling) w.scaling = *args_.scaling;
    scaling_ = w.scaling;
    windowed_ = {w.width, w.height};
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (w.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w.width, w.height, flags);
    if (!window_) return false;
    if (DrawsIntoWindow(window_)) return true;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    return renderer_ != nullptr;
  }

  std::optional<WindowState> Window() override {
    if (!window_) return std::nullopt;
    WindowState w;
    w.fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (!w.fullscreen) SDL_GetWindowSize(window_, &windowed_.first, &windowed_.second);
    w.width = std::clamp(windowed_.first, kMinWindowSide, kMaxWindowSide);
    w.height = std::clamp(windowed_.second, kMinWindowSide, kMaxWindowSide);
    w.scaling = scaling_;
    return w;
  }

  void Close() override {
    // Textures go before their renderer, which frees them with itself.
    if (viewTexture_) SDL_DestroyTexture(viewTexture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) {
      SDL_StopTextInput();
      SDL_DestroyWindow(window_);
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    note_.argb.clear();
    noteUntil_ = 0;
    surface_ = nullptr;
    viewTexture_ = nullptr;
    viewW_ = viewH_ = 0;
    renderer_ = nullptr;
    window_ = nullptr;
    titleUntil_ = 0;
  }

  void Present(const uint8_t* pixels, const uint8_t* palette) override {
    // Only the rows that changed are drawn again (a flight moves a plane
    // over a still map); the same picture again (the black of a screen
    // being set up, a fade's unchanged step) is not drawn at all.
    int first = 0, last = kHeight - 1;
    if (std::equal(palette, palette + 768, palette_.begin())) {
      auto same = [&](int y) {
        return std::equal(pixels + y * kWidth, pixels + (y + 1) * kWidth, frame_.begin() + y * kWidth);
      };
      while (first < kHeight && same(first)) ++first;
      if (first == kHeight) return;
      while (last > first && same(last)) --last;
    }
    std::copy(pixels + first * kWidth, pixels + (last + 1) * kWidth, frame_.begin() + first * kWidth);
    std::copy(palette, palette + 768, palette_.begin());
    DrawRows(first, last);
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
      if (SDL_WaitEventTimeout(nullptr, static_cast<int>((t - now + 999) / 1000)) || gTerminating) {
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
    if (gTerminating) s.quit = true;
    if (titleUntil_ != 0 && now >= titleUntil_) {
      SDL_SetWindowTitle(window_, kTitle);
      titleUntil_ = 0;
    }
    if (noteUntil_ != 0 && now >= noteUntil_) {
      note_.argb.clear();
      noteUntil_ = 0;
      DrawRows(0, kScreenNoteMargin + note_.height);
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
  // Screen rows first..last into colours, with the note over them.
  void Colour(int first, int last) {
    uint32_t lut[256];
    for (int i = 0; i < 256; ++i)
      lut[i] = 0xFF000000u | static_cast<uint32_t>(WidenLevel(palette_[3 * i] & 63)) << 16 |
               static_cast<uint32_t>(WidenLevel(palette_[3 * i + 1] & 63)) << 8 |
               WidenLevel(palette_[3 * i + 2] & 63);
    for (int y = first; y <= last; ++y)
      for (int x = 0; x < kWidth; ++x) argb_[y * kWidth + x] = lut[frame_[y * kWidth + x]];
    // The note in screen pixels, so it reads the same at any window size.
    if (note_.argb.empty()) return;
    const int top = std::max(first, kScreenNoteMargin);
    const int bottom = std::min({last, kScreenNoteMargin + note_.height - 1, kHeight - 1});
    const int width = std::min(note_.width, kWidth - kScreenNoteMargin);
    for (int y = top; y <= bottom; ++y)
      for (int x = 0; x < width; ++x) {
        const uint32_t n = note_.argb[static_cast<size_t>((y - kScreenNoteMargin) * note_.width + x)];
        uint32_t& p = argb_[y * kWidth + kScreenNoteMargin + x];
        const uint32_t a = n >> 24, b = 255 - a;
        auto mix = [&](int shift) {
          return (((n >> shift & 255) * a + (p >> shift & 255) * b + 127) / 255) << shift;
        };
        p = 0xFF000000u | mix(16) | mix(8) | mix(0);
      }
  }

  // The window's size in its own pixels.
  std::pair<int, int> OutputSize() {
    int w = 0, h = 0;
    if (renderer_)
      SDL_GetRendererOutputSize(renderer_, &w, &h);
    else
      SDL_GetWindowSizeInPixels(window_, &w, &h);
    return {w, h};
  }

  // Screen rows first..last changed: drawn and shown.
  void DrawRows(int first, int last) {
    if (!window_) return;
    last = std::min(last, kHeight - 1);
    if (first > last) return;
    Colour(first, last);
    if (renderer_) return DrawThroughRenderer(first, last);
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    const ViewRect v = ScreenView(surface->w, surface->h, scaling_);
    if (surface != surface_ || v.x != scaler_.View().x || v.y != scaler_.View().y || v.w != scaler_.View().w ||
        v.h != scaler_.View().h)
      return DrawAll(true);  // a new size: the bars too
    const SharpScaler::Rows rows =
        scaler_.Scale(argb_.data(), first, last, static_cast<uint32_t*>(surface->pixels), surface->pitch / 4);
    SDL_Rect r{v.x, v.y + rows.top, v.w, rows.bottom - rows.top};
    if (r.h > 0) SDL_UpdateWindowSurfaceRects(window_, &r, 1);
  }

  // The whole window again: the bars, and with picture the screen in them.
  void DrawAll(bool picture) {
    if (!window_) return;
    if (picture) Colour(0, kHeight - 1);
    if (renderer_) return DrawThroughRenderer(0, kHeight - 1);
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    surface_ = surface;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    scaler_.SetView(ScreenView(surface->w, surface->h, scaling_), scaling_ == Scaling::kFit);
    if (picture) scaler_.Scale(argb_.data(), 0, kHeight - 1, static_cast<uint32_t*>(surface->pixels), surface->pitch / 4);
    SDL_UpdateWindowSurface(window_);
  }

  // With a renderer (a graphics card's): the picture is scaled here as for
  // the window's own buffer, into a texture of the view's size, of which
  // only the rows a change reaches are sent to the card; the card copies it
  // to the window unscaled, and fills only the bars with black, not the
  // whole window. The frame is composed again each time, since a card's
  // buffer keeps nothing between frames.
  void DrawThroughRenderer(int first, int last) {
    const auto [ow, oh] = OutputSize();
    const ViewRect v = ScreenView(ow, oh, scaling_);
    if (v.w <= 0 || v.h <= 0) return;
    if (!viewTexture_ || viewW_ != v.w || viewH_ != v.h) {
      if (viewTexture_) SDL_DestroyTexture(viewTexture_);
      viewTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, v.w, v.h);
      if (!viewTexture_) return;
      viewW_ = v.w, viewH_ = v.h;
      viewPixels_.assign(static_cast<size_t>(v.w) * static_cast<size_t>(v.h), 0xFF000000u);
      scaler_.SetView({0, 0, v.w, v.h}, scaling_ == Scaling::kFit);
      Colour(0, kHeight - 1);
      first = 0, last = kHeight - 1;
    }
    const SharpScaler::Rows rows = scaler_.Scale(argb_.data(), first, last, viewPixels_.data(), v.w);
    if (rows.bottom > rows.top) {
      SDL_Rect band{0, rows.top, v.w, rows.bottom - rows.top};
      SDL_UpdateTexture(viewTexture_, &band, viewPixels_.data() + static_cast<size_t>(rows.top) * v.w, v.w * 4);
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    const SDL_Rect bars[4] = {{0, 0, ow, v.y}, {0, v.y + v.h, ow, oh - v.y - v.h}, {0, v.y, v.x, v.h}, {v.x + v.w, v.y, ow - v.x - v.w, v.h}};
    for (const SDL_Rect& b : bars)
      if (b.w > 0 && b.h > 0) SDL_RenderFillRect(renderer_, &b);
    SDL_Rect view{v.x, v.y, v.w, v.h};
    SDL_RenderCopy(renderer_, viewTexture_, nullptr, &view);
    SDL_RenderPresent(renderer_);
  }

  // A window position (in window points) to the screen pixel under it.
  void PointerTo(State& s, int wx, int wy) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    const auto [ow, oh] = OutputSize();
    if (ww <= 0 || wh <= 0) return;
    double sx = static_cast<double>(ow) / ww, sy = static_cast<double>(oh) / wh;
    int px = 0, py = 0;
    WindowToScreen(ScreenView(ow, oh, scaling_), (wx + 0.5) * sx, (wy + 0.5) * sy, px, py);
    MovePointer(s, px, py);
  }

  void ToggleFullscreen() {
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (!full) SDL_GetWindowSize(window_, &windowed_.first, &windowed_.second);
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    DrawAll(true);
  }

  // The note over the picture for two seconds, in the game's font; before
  // the font is loaded there is only the title or the terminal.
  void ShowNote(const std::string& text, const State& s) {
    ScreenNote n = MakeScreenNote(text, s.font);
    if (n.width == 0) return;
    const int rows = std::max(n.height, note_.argb.empty() ? 0 : note_.height);
    note_ = std::move(n);
    noteUntil_ = NowMicros() + kScreenNoteMicros;
    DrawRows(0, kScreenNoteMargin + rows);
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
          DrawAll(true);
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
  BackendArgs args_;
  SDL_Window* window_ = nullptr;
  std::pair<int, int> windowed_;  // the size out of full screen
  Scaling scaling_ = Scaling::kFit;
  SDL_Surface* surface_ = nullptr;  // the window's buffer the scaler's view is for
  SharpScaler scaler_;
  std::array<uint32_t, kWidth * kHeight> argb_{};  // the screen in colours, the note over it
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* viewTexture_ = nullptr;  // the renderer's picture, scaled to the view
  int viewW_ = 0, viewH_ = 0;
  std::vector<uint32_t> viewPixels_;  // what it holds
  ScreenNote note_;                   // the note over the picture, while it shows
  uint64_t noteUntil_ = 0;
  std::array<uint8_t, kWidth * kHeight> frame_{};
  std::array<uint8_t, 768> palette_{};
  std::unique_ptr<AudioOut> audio_;
  uint64_t lastPump_ = 0;
  uint64_t titleUntil_ = 0;   // when the title goes back from the volume
  bool swallowText_ = false;  // the next text came with a sound key
  PumpedButton left_, right_;
};

}  // namespace

std::unique_ptr<AudioOut> MakeSdlAudioOut() { return std::make_unique<SdlAudioOut>(); }

namespace backend::sdl {
std::unique_ptr<Backend> Make(const BackendArgs& args) { return std::make_unique<SdlBackend>(args); }
}  // namespace backend::sdl

}  // namespace platform

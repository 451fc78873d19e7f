// The browser back end (Emscripten). The game's loops stay as they are: a
// retrace wait gives the thread back to the browser (emscripten_sleep, with
// ASYNCIFY), which paints and delivers input meanwhile. The frame goes to the
// page's canvas through putImageData, which the page scales at 4:3 with sharp
// pixels; keys, the mouse and touches come through the html5 callbacks (a
// tap is a click, a drag a drag); the sound goes to Web Audio: the songs as
// the page's recordings of them, the rest pulled like a sound card. F11
// toggles full screen, F12 downloads the screen as a PNG.
// With a replay script (the page's ?replay= address), the headless back end
// plays it on its virtual clock and this one only shows its frames, giving
// the browser a moment now and then to paint them.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/input/key_names.h"
#include "platform/input/pumped_button.h"
#include "platform/kit/png_file.h"
#include "platform/kit/screen_note.h"
#include "platform/platform.h"
#include "platform/sound/sound.h"
#include "platform/sound/volume_keys.h"
#include "platform/state.h"

// The page side (tools/web/page.js): the canvas, the audio context, the
// downloads and the title.
EM_JS(void, web_present, (const uint8_t* rgba), { Module.trotamapa.present(rgba); });
EM_JS(int, web_point, (double client_x, double client_y), {
  return Module.trotamapa.point(client_x, client_y);
});
EM_JS(int, web_audio_open, (int rate), { return Module.trotamapa.audioOpen(rate); });
EM_JS(void, web_audio_close, (), { Module.trotamapa.audioClose(); });
EM_JS(void, web_audio_run, (int stream, int run), { Module.trotamapa.audioRun(stream, run); });
EM_JS(void, web_audio_processor, (int on), { Module.trotamapa.audioProcessor(on); });
// A song from the page's recording of it, from the given frame (an empty
// file stops the music): false when the page has no recording of it.
EM_JS(int, web_music, (const char* file, double frame, double gain), {
  return Module.trotamapa.music(UTF8ToString(file), frame, gain);
});
EM_JS(void, web_music_gain, (double gain), { Module.trotamapa.musicGain(gain); });
// The frames of the page's song gone by on the audio clock; -1 when its
// recording cannot be had after all.
EM_JS(double, web_music_frame, (), { return Module.trotamapa.musicFrame(); });
EM_JS(void, web_download, (const char* path, const char* name), {
  Module.trotamapa.download(UTF8ToString(path), UTF8ToString(name));
});
EM_JS(void, web_title, (const char* title), { document.title = UTF8ToString(title); });
EM_JS(void, web_note, (const uint8_t* rgba, int width, int height, int margin), {
  Module.trotamapa.note(rgba, width, height, margin);
});
EM_JS(void, web_fullscreen, (), { Module.trotamapa.toggleFullscreen(); });
// Sleeps until the time or the next input, whichever comes first.
EM_ASYNC_JS(void, web_wait_input, (double ms), { await Module.trotamapa.waitInput(ms); });
EM_JS(void, web_wake, (), { Module.trotamapa.wake(); });
EM_ASYNC_JS(void, web_lock_user_dir, (), { await Module.trotamapa.lockUserDir(); });
EM_ASYNC_JS(void, web_unlock_user_dir, (), { await Module.trotamapa.unlockUserDir(); });
EM_JS(void, web_announce, (const char* text), { Module.trotamapa.announce(UTF8ToString(text)); });
EM_JS(int, web_replay_path, (char* out, int size), {
  const p = Module.trotamapa.replayPath || "";
  stringToUTF8(p, out, size);
  return p.length;
});

namespace platform {
namespace {

constexpr const char* kTitle = "Trotamapa";
constexpr double kVolumeTitleMillis = 2000;
// The shortest press the screens see: two retraces, as a replay's click.
constexpr double kMinPressMillis = 2 * kRetraceMicros / 1000;
// A replay gives the browser a turn to paint at least this often.
constexpr double kReplayPaintMillis = 30;

// The sound output. The songs play from the page's recordings of them,
// decoded by the browser and played by Web Audio on its own threads, on a
// stream of long buffers: the mixer's music only follows the page's audio
// clock (SkipMusic), at each lock of the output and when the page wakes the
// game at a song's end. The recordings, tones and a song the page has no
// recording of go through the page's script processor on a stream of short
// buffers, heard at once; it asks for frames on this thread and is connected
// only while they sound (and for a few buffers after, so their end is
// heard). Everything runs on one thread, so the lock holds nothing. After
// kQuietMillis of silence on a stream its audio context is suspended (the
// browser's audio threads would go on waking) and its next sound resumes it.
constexpr double kQuietMillis = 2000;
// Buffers the processor renders after its sounds have ended: the two the
// browser holds, and one more.
constexpr int kTailBuffers = 3;
class WebAudioOut : public AudioOut {
 public:
  bool Open(int rate, AudioSource* source) override {
    source_ = source;
    rate_ = web_audio_open(rate);
    // The game's own sounds' stream is let go at once until one plays.
    streams_[kSongStream] = {true, emscripten_get_now()};
    streams_[kSoundStream] = {true, emscripten_get_now() - kQuietMillis};
    page_play_ = sent_play_ = 0;
    processor_ = false;
    if (rate_ <= 0) source_ = nullptr;
    return rate_ > 0;
  }
  void Close() override {
    if (source_) web_audio_close();
    source_ = nullptr;
  }
  void Lock() override {
    if (locks_++ == 0) FollowPageMusic();
  }
  void Unlock() override {
    if (--locks_ == 0) TellPage();
  }
  int Rate() const override { return rate_; }

  void SetSounding(bool) override {
    if (!source_) return;
    Keep(kSongStream, PageMusic());
    Keep(kSoundStream, ProcessorWanted());
  }

  int16_t* Render(int frames) {
    buffer_.resize(static_cast<size_t>(frames) * 2);
    if (source_) {
      if (PageMusic())
        source_->RenderPart(buffer_.data(), frames, AudioSource::Part::kEffects);
      else
        source_->Render(buffer_.data(), frames);
      // A sound that ended may change the screen: a sleeping wait wakes.
      if (source_->Endings() != endings_) {
        endings_ = source_->Endings();
        web_wake();
      }
      if (ProcessorWanted()) {
        quiet_buffers_ = 0;
      } else if (++quiet_buffers_ >= kTailBuffers && processor_) {
        web_audio_processor(0);
        processor_ = false;
      }
    } else {
      std::fill(buffer_.begin(), buffer_.end(), 0);
    }
    return buffer_.data();
  }

 private:
  // The page's two streams, each running while it is wanted.
  enum { kSongStream,
         kSoundStream };
  struct Stream {
    bool running = true;
    double quiet_since = 0;
  };
  void Keep(int stream, bool wanted) {
    Stream& s = streams_[stream];
    const double now = emscripten_get_now();
    if (wanted) {
      s.quiet_since = now;
      if (!s.running) web_audio_run(stream, 1);
      s.running = true;
    } else if (s.running && now - s.quiet_since >= kQuietMillis) {
      web_audio_run(stream, 0);
      s.running = false;
    }
  }

  // Whether the music playing now is the page's to play.
  bool PageMusic() const { return page_play_ != 0 && source_->Music().play == page_play_; }
  bool ProcessorWanted() const {
    return source_->PartSounding(AudioSource::Part::kEffects) || (source_->PartSounding(AudioSource::Part::kMusic) && !PageMusic());
  }

  // The mixer's song moves on to where the page's has got to; a song the
  // page cannot play after all (its recording would not decode) goes on
  // through the processor from there.
  void FollowPageMusic() {
    if (!source_ || !PageMusic()) return;
    const double at = web_music_frame();
    if (at < 0) {
      page_play_ = 0;
      return;
    }
    const AudioSource::MusicPlay m = source_->Music();
    const double behind = std::min(at - static_cast<double>(m.frame), 1e9);
    if (behind >= 1) source_->SkipMusic(static_cast<int>(behind));
  }

  // What the driver changed, to the page: a song started or stopped, its
  // gain; the processor connected when its sounds begin.
  void TellPage() {
    if (!source_) return;
    const AudioSource::MusicPlay m = source_->Music();
    if (m.play != sent_play_) {
      page_play_ = web_music(m.file.c_str(), static_cast<double>(m.frame), m.gain) ? m.play : 0;
      sent_play_ = m.play;
      sent_gain_ = m.gain;
    } else if (m.play != 0 && m.gain != sent_gain_) {
      web_music_gain(m.gain);
      sent_gain_ = m.gain;
    }
    if (!processor_ && ProcessorWanted()) {
      web_audio_processor(1);
      processor_ = true;
      quiet_buffers_ = 0;
    }
  }

  AudioSource* source_ = nullptr;
  int rate_ = 0;
  int locks_ = 0;
  Stream streams_[2];
  uint64_t endings_ = 0;
  uint64_t sent_play_ = 0;  // the play the page was told of last (0: none)
  uint64_t page_play_ = 0;  // the play the page plays itself (0: none)
  double sent_gain_ = 0;
  bool processor_ = false;  // the page's processor is connected
  int quiet_buffers_ = 0;   // rendered since its sounds ended
  std::vector<int16_t> buffer_;
};

WebAudioOut* g_audio = nullptr;  // the one the page pulls from
uint32_t g_waits = 0;            // retrace waits so far, for the benchmarks

// One input event as the callbacks saw it, handled at the next pump.
struct Event {
  enum Kind { kKey,
              kMove,
              kDown,
              kUp,
              kWheel } kind;
  Key key{};
  int x = 0, y = 0;  // kWheel: x notches, + away from the user
  bool right = false;
  bool touch = false;  // kDown: by a finger
};

// The browser's names of the PC keyboard's extended keys, as this
// program's names.
const char* ExtendedKeyName(const std::string& key) {
  static const char* const kNames[][2] = {
      {"Enter", "Enter"},
      {"Escape", "Esc"},
      {"Tab", "Tab"},
      {"Backspace", "Backspace"},
      {"ArrowUp", "Up"},
      {"ArrowDown", "Down"},
      {"ArrowLeft", "Left"},
      {"ArrowRight", "Right"},
      {"Home", "Home"},
      {"End", "End"},
      {"PageUp", "PgUp"},
      {"PageDown", "PgDn"},
      {"Insert", "Ins"},
      {"Delete", "Del"},
      {"F1", "F1"},
      {"F2", "F2"},
      {"F3", "F3"},
      {"F4", "F4"},
      {"F5", "F5"},
      {"F6", "F6"},
      {"F7", "F7"},
      {"F8", "F8"},
      {"F9", "F9"},
      {"F10", "F10"},
  };
  for (const auto& n : kNames)
    if (key == n[0]) return n[1];
  return nullptr;
}

class WebBackend : public Backend {
 public:
  explicit WebBackend(std::unique_ptr<Backend> replay) : replay_(std::move(replay)), start_(emscripten_get_now()) {}
  ~WebBackend() override {
    Close();
    if (g_audio == &audio_) g_audio = nullptr;
  }

  bool Open() override {
    if (open_) return true;
    open_ = true;
    rgba_.assign(kWidth * kHeight * 4, 0);
    if (replay_) return replay_->Open();
    const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    emscripten_set_keydown_callback(window, this, true, OnKey);
    emscripten_set_mousedown_callback("#pantalla", this, true, OnMouse);
    emscripten_set_mouseup_callback(window, this, true, OnMouse);
    emscripten_set_mousemove_callback(window, this, true, OnMouse);
    emscripten_set_wheel_callback("#pantalla", this, true, OnWheel);
    emscripten_set_touchstart_callback("#pantalla", this, true, OnTouch);
    emscripten_set_touchmove_callback("#pantalla", this, true, OnTouch);
    emscripten_set_touchend_callback("#pantalla", this, true, OnTouch);
    emscripten_set_touchcancel_callback("#pantalla", this, true, OnTouch);
    emscripten_set_blur_callback(window, this, true, OnBlur);
    return true;
  }

  void Close() override {
    if (!open_) return;
    open_ = false;
    if (replay_) {
      replay_->Close();
      return;
    }
    emscripten_html5_remove_all_event_listeners();
  }

  void Present(const uint8_t* pixels, const uint8_t* palette) override {
    uint32_t lut[256];
    for (int i = 0; i < 256; ++i)  // bytes R, G, B, A in memory
      lut[i] = 0xFF000000u | static_cast<uint32_t>(WidenLevel(palette[3 * i + 2] & 63)) << 16 |
               static_cast<uint32_t>(WidenLevel(palette[3 * i + 1] & 63)) << 8 | WidenLevel(palette[3 * i] & 63);
    auto* out = reinterpret_cast<uint32_t*>(rgba_.data());
    for (int i = 0; i < kWidth * kHeight; ++i) out[i] = lut[pixels[i]];
    web_present(rgba_.data());
  }

  void Pump(State& s) override {
    if (replay_) {
      replay_->Pump(s);
      return;
    }
    const double now = emscripten_get_now();
    if (title_until_ != 0 && now >= title_until_) {
      web_title(kTitle);
      title_until_ = 0;
    }
    if (note_until_ != 0 && now >= note_until_) {
      web_note(nullptr, 0, 0, 0);
      note_until_ = 0;
    }
    left_.BeginPump(s.mouseLeft);
    right_.BeginPump(s.mouseRight);
    // A release comes in only once its button has been down for
    // kMinPressMillis, so the screens see a quick tap as a press (a finger
    // often lifts within a few milliseconds); the events after it wait too.
    size_t taken = 0;
    for (; taken < events_.size(); ++taken) {
      const Event& e = events_[taken];
      if (e.kind == Event::kUp && now < (e.right ? right_since_ : left_since_) + kMinPressMillis) break;
      switch (e.kind) {
        case Event::kKey: PushKey(s, e.key); break;
        case Event::kMove: MovePointer(s, e.x, e.y); break;
        case Event::kWheel: s.wheel += e.x; break;
        case Event::kDown:
        case Event::kUp: {
          MovePointer(s, e.x, e.y);
          bool down = e.kind == Event::kDown;
          if (down) {
            (e.right ? right_since_ : left_since_) = now;
            s.touchPointer = e.touch;
          }
          if (e.right)
            right_.Event(s.mouseRight, down);
          else
            left_.Event(s.mouseLeft, down);
          break;
        }
      }
    }
    events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(taken));
  }

  uint64_t NowMicros() override {
    if (replay_) return replay_->NowMicros();
    return static_cast<uint64_t>((emscripten_get_now() - start_) * 1000.0);
  }

  void WaitUntilMicros(uint64_t t) override {
    if (replay_) {
      replay_->WaitUntilMicros(t);
      double now = emscripten_get_now();
      if (now - last_paint_ >= kReplayPaintMillis) {
        emscripten_sleep(0);
        last_paint_ = emscripten_get_now();
      }
      return;
    }
    uint64_t now = NowMicros();
    // The browser's timers wake a little late (a wake before the time sleeps
    // again); the retrace clock counts from the time, so a late wake loses
    // nothing.
    while (t > now) {
      emscripten_sleep(static_cast<unsigned>(std::max<uint64_t>(1, (t - now + 999) / 1000)));
      now = NowMicros();
    }
    ++g_waits;
  }

  // The tabs' lock on the user's files (the page shares it through the
  // Web Locks API); a replay plays on a scratch folder of its own.
  void LockUserDir() override {
    if (!replay_) web_lock_user_dir();
  }
  void UnlockUserDir() override {
    if (!replay_) web_unlock_user_dir();
  }

  // A waiting screen sleeps until input comes (the page wakes it) or the
  // time: a key or a button ends the wait at once (true); a move of the
  // pointer or the end of a sound ends an idle wait at the next retrace.
  bool WaitForInputUntilMicros(State& s, uint64_t t) override {
    if (replay_) return replay_->WaitForInputUntilMicros(s, t);
    return WaitForEvents(s, t, false);
  }
  bool WaitIdleUntilMicros(State& s, uint64_t t) override {
    if (replay_) return Backend::WaitIdleUntilMicros(s, t);
    // The note over the picture and the volume in the title go on time.
    for (double until : {note_until_, title_until_})
      if (until != 0) t = std::min(t, static_cast<uint64_t>(std::max(0.0, (until - start_) * 1000.0)));
    return WaitForEvents(s, t, true);
  }

  void Announce(const std::string& text) override { web_announce(text.c_str()); }

  AudioOut* Audio() override {
    if (replay_) return replay_->Audio();
    g_audio = &audio_;
    return &audio_;
  }

 private:
  bool WaitForEvents(State& s, uint64_t t, bool idle) {
    const size_t keys = s.keys.size();
    const bool left = s.mouseLeft, right = s.mouseRight;
    for (;;) {
      uint64_t now = NowMicros();
      // A release held back for the shortest press comes in on time.
      if (!events_.empty()) t = std::min(t, now + static_cast<uint64_t>(kMinPressMillis * 1000));
      if (now >= t) break;
      const size_t queued = events_.size();
      web_wait_input(static_cast<double>((t - now + 999) / 1000));
      const bool woke = events_.size() != queued || NowMicros() < t;
      Pump(s);
      if (s.keys.size() != keys || s.mouseLeft != left || s.mouseRight != right || s.quit) return true;
      if (idle && woke) t = std::min(t, RetraceStartMicros(RetracesBy(NowMicros()) + 1));
    }
    ++g_waits;
    return false;
  }

  void Pointer(Event::Kind kind, double client_x, double client_y, bool right = false, bool touch = false) {
    int p = web_point(client_x, client_y);
    Event e{kind};
    e.x = p & 0xFFFF;
    e.y = p >> 16;
    e.right = right;
    e.touch = touch;
    events_.push_back(e);
    web_wake();
  }

  // A note over the picture for a moment (the volume, a screenshot), drawn
  // on the page's layer above the canvas, never into the game's frame.
  void ShowNote(const std::string& text) {
    const ScreenNote n = MakeScreenNote(text, state().font);
    if (n.width == 0) return;
    std::vector<uint8_t> rgba(n.argb.size() * 4);
    for (size_t i = 0; i < n.argb.size(); ++i) {
      const uint32_t p = n.argb[i];
      rgba[4 * i] = static_cast<uint8_t>(p >> 16);
      rgba[4 * i + 1] = static_cast<uint8_t>(p >> 8);
      rgba[4 * i + 2] = static_cast<uint8_t>(p);
      rgba[4 * i + 3] = static_cast<uint8_t>(p >> 24);
    }
    web_note(rgba.data(), n.width, n.height, kScreenNoteMargin);
    note_until_ = emscripten_get_now() + kScreenNoteMicros / 1000.0;
  }

  // A file the game wrote (a journey's report) as a download.
  bool Download(const std::string& path, const std::string& name) override {
    web_download(path.c_str(), name.c_str());
    return true;
  }

  // F12: the exact frame (without the pointer) as a download.
  static bool Screenshot() {
    const State& s = state();
    const std::string path = "/tmp/trotamapa-screen.png";
    if (!WritePng(path, s.frame.data(), kWidth, kHeight, s.dac.data())) return false;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char name[64];
    std::strftime(name, sizeof name, "trotamapa-%Y%m%d-%H%M%S.png", &local);
    web_download(path.c_str(), name);
    return true;
  }

  // Ctrl+M, Ctrl+Up/Down and Ctrl with the keypad's + and -; the volume
  // shows in the page's title for a moment.
  bool SoundKey(const EmscriptenKeyboardEvent& k) {
    std::string name = k.key;
    if (std::string(k.code) == "NumpadAdd") name = "Keypad +";
    if (std::string(k.code) == "NumpadSubtract") name = "Keypad -";
    if (name == "ArrowUp") name = "Up";
    if (name == "ArrowDown") name = "Down";
    VolumeKey v = VolumeKeyFor(k.ctrlKey, k.altKey || k.metaKey, name);
    if (v == VolumeKey::kNone) return false;
    if (v == VolumeKey::kMute && k.repeat) return true;
    ApplyVolumeKey(v);
    web_title(VolumeTitle(SoundVolume(), SoundMuted()).c_str());
    title_until_ = emscripten_get_now() + kVolumeTitleMillis;
    ShowNote(VolumeNote(SoundVolume(), SoundMuted()));
    return true;
  }

  // True when the page should not act on the key itself.
  bool Key(const EmscriptenKeyboardEvent& k) {
    if (SoundKey(k)) return true;
    const std::string key = k.key;
    if (key == "F11" || (key == "Enter" && k.altKey)) {
      if (!k.repeat) web_fullscreen();
      return true;
    }
    if (key == "F12") {
      if (!k.repeat) ShowNote(ScreenshotNote(Screenshot()));
      return true;
    }
    if (k.ctrlKey || k.altKey || k.metaKey) return false;  // the browser's own shortcuts
    std::optional<platform::Key> typed;
    if (const char* name = ExtendedKeyName(key))
      typed = NamedKey(name);
    else if (auto text = DecodeUtf8(key); text && text->size() == 1)
      typed = CharKey((*text)[0]);
    if (!typed) return false;
    Event e{Event::kKey};
    e.key = *typed;
    events_.push_back(e);
    web_wake();
    return true;
  }

  static EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* k, void* self) {
    return static_cast<WebBackend*>(self)->Key(*k);
  }

  static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* m, void* self) {
    auto* b = static_cast<WebBackend*>(self);
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
      b->Pointer(Event::kMove, m->clientX, m->clientY);
      return false;
    }
    if (m->button != 0 && m->button != 2) return false;
    b->Pointer(type == EMSCRIPTEN_EVENT_MOUSEDOWN ? Event::kDown : Event::kUp, m->clientX, m->clientY,
               m->button == 2);
    return type == EMSCRIPTEN_EVENT_MOUSEDOWN;
  }

  // The wheel in whole notches: browsers tell distances, about 100 pixels
  // or 3 lines a notch.
  static EM_BOOL OnWheel(int, const EmscriptenWheelEvent* w, void* self) {
    auto* b = static_cast<WebBackend*>(self);
    const double unit = w->deltaMode == DOM_DELTA_PIXEL ? 100 : w->deltaMode == DOM_DELTA_LINE ? 3
                                                                                               : 1;
    b->wheel_ -= w->deltaY / unit;
    const int notches = static_cast<int>(b->wheel_);  // toward zero: the rest waits for more
    if (notches != 0) {
      b->wheel_ -= notches;
      Event e{Event::kWheel};
      e.x = notches;
      b->events_.push_back(e);
      web_wake();
    }
    return true;  // the page does not scroll
  }

  // One finger is the left button: it presses where it lands, drags, and
  // lets go where it leaves.
  static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* t, void* self) {
    auto* b = static_cast<WebBackend*>(self);
    for (int i = 0; i < t->numTouches; ++i) {
      const EmscriptenTouchPoint& p = t->touches[i];
      if (!p.isChanged) continue;
      if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
        if (b->finger_ >= 0) continue;
        b->finger_ = p.identifier;
        b->Pointer(Event::kDown, p.clientX, p.clientY, false, true);
      } else if (p.identifier == b->finger_) {
        bool moved = type == EMSCRIPTEN_EVENT_TOUCHMOVE;
        b->Pointer(moved ? Event::kMove : Event::kUp, p.clientX, p.clientY);
        if (!moved) b->finger_ = -1;
      }
    }
    return true;  // no mouse events made up from the touch, no scrolling
  }

  // Leaving the page lets go of the buttons.
  static EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* self) {
    auto* b = static_cast<WebBackend*>(self);
    Event e{Event::kUp};
    e.x = state().mouseX;
    e.y = state().mouseY;
    b->events_.push_back(e);
    e.right = true;
    b->events_.push_back(e);
    web_wake();
    return false;
  }

  std::unique_ptr<Backend> replay_;
  double start_;
  double last_paint_ = 0;
  bool open_ = false;
  std::vector<uint8_t> rgba_;
  std::vector<Event> events_;
  WebAudioOut audio_;
  double title_until_ = 0;
  double note_until_ = 0;  // when the note goes, 0 while none shows
  long finger_ = -1;       // the touch that is the button, -1 for none
  double wheel_ = 0;       // wheel notches not yet whole
  PumpedButton left_, right_;
  double left_since_ = -1e9, right_since_ = -1e9;  // when each button went down
};

}  // namespace

// The page's script processor asks for frames of 16-bit stereo.
extern "C" EMSCRIPTEN_KEEPALIVE int16_t* trotamapa_audio_render(int frames) {
  static std::vector<int16_t> silence;
  if (g_audio) return g_audio->Render(frames);
  silence.assign(static_cast<size_t>(frames) * 2, 0);
  return silence.data();
}

// How many retrace waits have ended (bench/web measures the pacing).
extern "C" EMSCRIPTEN_KEEPALIVE uint32_t trotamapa_retrace_waits() { return g_waits; }

namespace backend::web {
std::unique_ptr<Backend> Make(const BackendArgs& args) {
  char path[512];
  std::unique_ptr<Backend> replay;
  if (web_replay_path(path, sizeof path) > 0) replay = MakeBackend("headless", {path, args.audioOut, false, args.places});
  return std::make_unique<WebBackend>(std::move(replay));
}
}  // namespace backend::web

}  // namespace platform

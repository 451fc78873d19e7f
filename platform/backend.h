// The seam between the portable platform and a back end. A back end shows
// the frame, feeds input into the state and keeps the clock; it may give an
// audio output the sound driver pulls from. Each one is one file in
// platform/backend/ (template.cpp says what it implements) and one line in
// platform/CMakeLists.txt; TROTAMAPA_BACKENDS picks the ones built in.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/input/replay_script.h"
#include "platform/kit/view_rect.h"
#include "platform/kit/window_state.h"

namespace platform {

struct State;

// Sound output the back end pulls from: 16-bit signed stereo frames.
class AudioSource {
 public:
  virtual ~AudioSource() = default;
  virtual void Render(int16_t* interleaved_stereo, int frames) = 0;
  // Lets frames pass unheard: everything moves on as if they had been
  // rendered (what plays, what has ended), without making the samples.
  virtual void Skip(int frames);
  // How many plays (music, a recording, a tone) have come to their end so
  // far: a waiting screen is woken when it moves. Read by the thread that
  // renders, or under the output's lock.
  virtual uint64_t Endings() const { return 0; }
  // The music alone or everything else alone (recordings, tones), for an
  // output that plays them on two streams: music on a long buffer, which
  // wakes the device seldom, the rest on a short one, heard at once. The
  // two together sound as Render. A source without parts is all music.
  enum class Part { kMusic,
                    kEffects };
  virtual void RenderPart(int16_t* interleaved_stereo, int frames, Part part);
  // Whether the part sounds now; under the output's lock.
  virtual bool PartSounding(Part part) const { return part == Part::kMusic; }
  // The music as an output that holds recordings of the songs may play it
  // itself (the browser's page, which decodes them): the song's file (empty
  // while no music plays), which play of it this is (a count that moves
  // with every start), the frames of it gone by and its gain over the
  // samples as made. Such an output moves the music on with SkipMusic as
  // its own clock goes and renders only the effects part. Under the lock.
  struct MusicPlay {
    std::string file;
    uint64_t play = 0;
    uint64_t frame = 0;
    double gain = 0;
  };
  virtual MusicPlay Music() const { return {}; }
  // The music moves on by frames unheard: what ends, ends, as in Render.
  virtual void SkipMusic(int /*frames*/) {}
};

// Audio output of a back end. The sound driver owns the mixing; the back end
// only moves samples to a device or to a WAV file on the virtual clock.
class AudioOut {
 public:
  virtual ~AudioOut() = default;
  // Starts pulling from source at the given rate; false when no device.
  virtual bool Open(int rate, AudioSource* source) = 0;
  virtual void Close() = 0;
  // Held while the sound driver changes what the source plays.
  virtual void Lock() = 0;
  virtual void Unlock() = 0;
  virtual int Rate() const = 0;
  // What went wrong with a file the output writes ("Path/File access error:
  // PATH ..."), empty when nothing did; a WAV file is whole once closed.
  virtual std::string Failure() const { return {}; }
  // Whether anything sounds (music, a recording, a tone), told by the sound
  // driver after each request and at every retrace: an output may let its
  // device go while nothing does, and take it again when something will.
  virtual void SetSounding(bool) {}
  // Why the device could not be had after all, by an output that opens it
  // in the background; empty while all is well. The driver then has no card.
  virtual std::string Lost() const { return {}; }
};

// The audio output of back ends on a virtual clock: AdvanceTo(t) pulls
// every frame up to time t and appends it to a WAV file when a path is given.
class VirtualAudioOut : public AudioOut {
 public:
  virtual void AdvanceTo(uint64_t micros) = 0;
};
std::unique_ptr<VirtualAudioOut> MakeVirtualAudioOut(const std::string& wav_path);
// Why a file cannot be written at path (the fatal message), empty when it
// can: checked before a session that would write it at its end.
std::string CheckOutputPath(const std::string& path);

class Backend {
 public:
  virtual ~Backend() = default;
  virtual bool Open() = 0;  // false when no display can be opened
  virtual void Close() = 0;
  // pixels: 64000 palette indices; palette: 768 levels 0..63. The pointer,
  // when visible, is already drawn into pixels by the caller.
  virtual void Present(const uint8_t* pixels, const uint8_t* palette) = 0;
  // Moves pending input into the state (mouse, key queue, quit request).
  virtual void Pump(State& s) = 0;
  virtual uint64_t NowMicros() = 0;
  // Sleeps (a real clock) or advances the virtual clock until t.
  virtual void WaitUntilMicros(uint64_t t) = 0;
  // As WaitUntilMicros, but a key or a mouse button coming first ends the
  // wait at once, with the input moved into the state: true when it did.
  // The paced wait of busy input loops uses it, so a key is answered
  // without waiting for the next retrace. Back ends without a live input
  // source keep the default.
  virtual bool WaitForInputUntilMicros(State&, uint64_t t) {
    WaitUntilMicros(t);
    return false;
  }
  // The long wait of a screen whose last retraces changed nothing: as
  // WaitForInputUntilMicros (a key or a button ends it at once, true), but
  // anything else that can change the next pass (the pointer moving, the
  // window changing, a sound ending: AudioSource::Endings) ends it at the
  // next retrace start after it, and t may lie many retraces ahead. The
  // default sleeps through no retrace: it ends at the next retrace start.
  virtual bool WaitIdleUntilMicros(State& s, uint64_t t);
  // Called once, before the first retrace wait: a clock of its own may move
  // on so that a retrace is about to start (a window's retraces keep no
  // phase, and the first picture then waits for none). The virtual clock
  // keeps its own, so replays keep their timing.
  virtual void AlignRetraces() {}
  virtual AudioOut* Audio() = 0;  // null when the back end has no audio
  // How its window stands, to be kept for the next run; none without one.
  virtual std::optional<WindowState> Window() { return std::nullopt; }
  // The user directory's lock where others share the files beyond this
  // process (the browser's tabs): taken after the process's own lock, with
  // what the others saved read in, and let go before it, with this one's
  // change written out.
  virtual void LockUserDir() {}
  virtual void UnlockUserDir() {}
  // Hands a written file to the user as a download named name (the
  // browser's); false where files stay where they were written.
  virtual bool Download(const std::string& /*path*/, const std::string& /*name*/) { return false; }
  // Text for a screen reader beside the picture (the browser's live
  // region), in UTF-8: what the screen now asks or says.
  virtual void Announce(const std::string&) {}
};

// What a back end is made with; each takes what it needs.
struct BackendArgs {
  std::string script;    // replay script the headless back end plays
  std::string audioOut;  // WAV file the headless back end's sound goes to
  // The headless back end sleeps through quiet retraces as a window does
  // (Backend::WaitIdleUntilMicros). Off, replays run a pass at every
  // retrace, so a key always lands where it did before in the screen's
  // loop and a script gives the same frames and sound as it always has.
  bool mergeQuietRetraces = false;
  // The names the script may click instead of pixels ("click continue").
  std::span<const ScreenPlace> places;
  // A window opens full screen, and scales the picture so (else as
  // SetStartWindow says: as the player left it last time).
  bool fullscreen = false;
  std::optional<Scaling> scaling{};
};

// The back ends built in, in the order of TROTAMAPA_BACKENDS: the first is
// the one a player gets.
const std::vector<std::string>& BackendNames();
// Null when no back end of that name is built in.
std::unique_ptr<Backend> MakeBackend(const std::string& name, const BackendArgs& args = {});

}  // namespace platform

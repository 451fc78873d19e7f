// What a back end implements, as a file to copy. To add one called "mine":
//   1. copy this file to platform/backend/mine.cpp and fill in the parts;
//   2. add `trotamapa_backend(mine ...)` with its dependencies to
//      platform/CMakeLists.txt and put "mine" in TROTAMAPA_BACKENDS (the
//      first name there is the one a player gets).
// The portable platform does everything else: it composes the frame with
// the pointer, paces the retraces, mixes the sound and reads the files.
// This file is compiled by the tests (never linked) so it stays true.
#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/state.h"

namespace platform {
namespace {

class MineBackend : public Backend {
 public:
  // Opens the display; false when there is none (the program then ends
  // with its no-display message). Called again after Close.
  bool Open() override { return true; }
  void Close() override {}

  // Shows 320 x 200 palette indices with their 256 colours of three 6-bit
  // levels (WidenLevel in platform/kit/png_file.h makes them 8-bit); the pointer
  // is drawn in already. Only called when something changed.
  void Present(const uint8_t* /*pixels*/, const uint8_t* /*palette*/) override {}

  // Moves what the user did since the last call into the state: typed keys
  // with PushKey (NamedKey and CharKey in platform/input/key_names.h make them),
  // the pointer with MovePointer (which keeps it inside its area), the buttons, and
  // s.quit when the window is closed. Called often: keep it cheap.
  void Pump(State& /*s*/) override {}

  // Microseconds since the back end was made, and a wait until such a time
  // (sleeping, or moving a virtual clock on).
  uint64_t NowMicros() override { return now_; }
  void WaitUntilMicros(uint64_t t) override { now_ = t > now_ ? t : now_; }
  // Optional: a wait that a key or a button press ends early (see
  // backend.h); without it busy input loops answer at the next retrace.
  // Optional too: WaitIdleUntilMicros, the long wait of a screen that has
  // changed nothing for a while (anything but input ending it at the next
  // retrace start); without it such a screen still wakes at every retrace.
  // An AudioOut may likewise take SetSounding (let the device go while
  // nothing sounds) and report Lost (a device opened in the background
  // that could not be had).

  // The sound output, or null for none (the game then plays silently). The
  // back end keeps it; the sound driver opens and closes it.
  AudioOut* Audio() override { return nullptr; }

 private:
  uint64_t now_ = 0;
};

}  // namespace

// The back end's maker, found by its name through the table CMake writes.
namespace backend::mine {
std::unique_ptr<Backend> Make(const BackendArgs&) { return std::make_unique<MineBackend>(); }
}  // namespace backend::mine

}  // namespace platform

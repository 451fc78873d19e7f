// The platform layer's one state: the display, the pointer, the key queue,
// the clock and the paths. ResetState() makes it fresh (tests and the
// program's own reset do).
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/kit/window_state.h"
#include "platform/platform.h"

namespace platform {

// A picture file decoded whole, kept so that a screen drawn again does not
// decode it again; the file's size, time and inode tell a changed file.
struct DecodedPicture {
  std::string file;
  uintmax_t size = 0;
  int64_t mtimeNanos = 0;
  uint64_t inode = 0;
  int width = 0, height = 0, colours = 0;  // the file's screen
  std::array<uint8_t, 768> record{};       // its colour table
  int left = 0, top = 0, w = 0, h = 0;     // its image
  std::vector<uint8_t> pixels;             // w x h
};

struct State {
  std::unique_ptr<Backend> backend;
  bool backendOpen = false;  // opened by DetectAdapter, closed by LeaveGraphicsMode
  // Framebuffer and the palette currently loaded in the display.
  std::array<uint8_t, kWidth * kHeight> frame{};
  std::array<uint8_t, 768> dac{};
  bool dirty = true;  // frame or dac changed since the last present
  int videoMode = 3;  // 3 text, 0x13 graphics
  // Clip window, inclusive.
  int clipX1 = 0, clipY1 = 0, clipX2 = kWidth - 1, clipY2 = kHeight - 1;
  // Current font record (width, height, 256 glyphs of 16 rows).
  std::array<uint8_t, 4098> font{};
  // Pointer: position in screen pixels, buttons, show/hide nesting
  // (visible when pointerLevel is 0, hidden below), confinement.
  int mouseX = 160, mouseY = 100;
  bool mouseLeft = false, mouseRight = false;
  // Notches of the mouse wheel not taken yet: + away from the user (up),
  // - towards. Flushing the keys drops them too.
  int wheel = 0;
  int pointerLevel = -1;
  // The last press of the pointer came from a touch screen and no key has
  // been typed since: the screens offer what a finger needs (the on-screen
  // keyboard of a name field, larger close and arrow areas).
  bool touchPointer = false;
  // What the screens said for a screen reader (Announce), the latest last,
  // in code page 850: the last 64, for the tests to read.
  std::deque<std::string> said;
  int areaX1 = 0, areaY1 = 0, areaX2 = kWidth - 1, areaY2 = kHeight - 1;
  // BIOS-style keyboard queue (at most 15 keys, further keys are dropped).
  std::deque<Key> keys;
  // The queue's first position, where the pending key lives (PeekKey), and
  // whether the next typed key goes there (after a peek or a flush).
  Key keySlot{};
  bool keySlotOpen = true;
  // The program's one random generator (Random), seeded with 1 until the
  // program seeds it.
  std::mt19937_64 random{1};
  // Polls since the last retrace wait: busy loops get paced by the retrace.
  int polls = 0;
  uint64_t retraces = 0;         // retrace starts waited for so far
  bool retracesAligned = false;  // Backend::AlignRetraces has been called
  bool inputWoke = false;        // a key or a button ended the last paced wait
  // Whether a waiting screen may sleep through retraces. A retrace period
  // is quiet when nothing was drawn or presented, no input came in and no
  // sound was asked for; after kQuietBeforeLongWait of them in a row the
  // screen can only change through input or the end of a sound, so the
  // paced wait of a busy loop sleeps until one of those (at most a second).
  bool busy = false;       // a sound request or a loop timed by its polls
  uint64_t keysTyped = 0;  // keys pushed so far
  int quietRetraces = 0;   // quiet retrace periods in a row
  // The input as it stood at the last retrace.
  struct InputMark {
    int x = -1, y = -1;
    bool left = false, right = false;
    int wheel = 0;
    uint64_t keys = 0;
    bool operator==(const InputMark&) const = default;
  } inputMark;
  bool quit = false;
  // What the last present showed of the pointer, and the frame it was
  // composed into.
  bool presentedPointer = false;
  int presentedX = -1, presentedY = -1;
  std::array<uint8_t, kWidth * kHeight> composed{};
  // Paths.
  std::string dataDir = "assets";
  // The folder of dataDir holding the chosen language's own data files
  // (its country database, manual, recordings); "" for the language of
  // dataDir itself.
  std::string languageDir;
  // The screen texts of the chosen language (platform/texts.h), in code
  // page 850 by TextId; filled when first asked for.
  struct Texts {
    std::string_view language = "es";  // kDefaultLanguage (texts.h)
    std::vector<std::string> shown;
  } texts;
  std::string userDir;
  std::string screenshotDir;
  bool userDirLocked = false;  // a UserDirLock of this process holds the lock
  // How a window opens (platform/kit/window_state.h).
  WindowState startWindow;
  // The pictures decoded last, the latest at the back (a few: the world
  // map, the panels and the screen being drawn).
  std::vector<DecodedPicture> pictures;
};

State& state();
void ResetState();
// Retrace n starts at RetraceStartMicros(n) on the clock (whole
// microseconds); RetracesBy(t) is the last retrace started by time t.
uint64_t RetraceStartMicros(uint64_t n);
uint64_t RetracesBy(uint64_t micros);  // back to a fresh state with no back end
// Closes the sound output, so a file it writes is complete, and returns
// what went wrong with that file (AudioOut::Failure), empty when nothing did.
std::string CloseSoundOutput();

// What the platform starts with: a back end by name (BackendNames(); none
// when empty) and the data and user directories (the defaults when empty).
struct StartArgs {
  std::string backend;
  BackendArgs backendArgs;
  std::string dataDir;
  std::string userDir;
};
// Sets the paths (screenshots go to the user directory's screenshots/) and
// makes the back end; fatal when no back end of that name is built in.
void StartPlatform(const StartArgs& args);

}  // namespace platform

// The platform layer: the frame, the palette, the pointer, the key queue,
// the retrace clock and the files, over a back end (platform/backend.h)
// that presents the frame and feeds input. The game owns an 8-bit 320x200
// frame and a 6-bit palette.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

constexpr int kWidth = 320;
constexpr int kHeight = 200;
constexpr double kRetraceHz = 70.086;                // VGA mode 13h vertical refresh
constexpr double kRetraceMicros = 1e6 / kRetraceHz;  // about 14268 us

// One key as the BIOS queue holds it: character code and scan code.
// Extended keys have ch = 0 (or 224 for the grey cursor block).
struct Key {
  uint8_t ch = 0;
  uint8_t scan = 0;
};

// PC scan codes of the keys the program uses.
namespace scan {
constexpr uint8_t Esc = 0x01, Backspace = 0x0E, Tab = 0x0F, Enter = 0x1C, Space = 0x39;
constexpr uint8_t F1 = 0x3B, F2 = 0x3C, F3 = 0x3D, F4 = 0x3E, F5 = 0x3F, F6 = 0x40,
                  F7 = 0x41, F8 = 0x42, F9 = 0x43, F10 = 0x44;
constexpr uint8_t Home = 0x47, Up = 0x48, PgUp = 0x49, Left = 0x4B, Right = 0x4D,
                  End = 0x4F, Down = 0x50, PgDn = 0x51, Ins = 0x52, Del = 0x53;
}  // namespace scan

// Thrown when the window is closed or a replay script has run out: main
// catches it and ends the program with exit code 0.
struct QuitRequested {};

// Thrown by Fatal(): main closes the window, prints the message on standard
// error and exits with code 1.
struct FatalError {
  std::string message;
};
[[noreturn]] void Fatal(const std::string& message);

struct State;  // platform/state.h

// Input primitives the toolkit's mouse and keyboard polls stand on. Every
// poll pumps the back end; a busy loop that polls many times without waiting
// for a retrace is paced to one retrace, so waiting screens stay cheap.
void Poll();
// Told by a busy loop that measures time by counting its polls (a blinking
// cursor): its retraces are never slept through, so its polls keep their pace.
void PollsKeepTime();
bool PushKey(State& s, Key k);  // a typed key; false when the queue is full
// A back end puts the pointer on screen pixel (x, y), kept inside the
// pointer's area as a mouse driver keeps it.
void MovePointer(State& s, int x, int y);
// The keyboard queue as the toolkit reads it. The pending key follows the
// queue's first position: a peek empties the queue, so the first key typed
// after a peek or a flush lands in that position and later ones are stored
// behind it, where the next peek no longer looks.
Key PeekKey();         // the pending key ({0, 0} for none); empties the queue
void FlushKeys();      // empties the queue and the pending key
bool NextKey(Key& k);  // the next typed key, in order
// The pointer hidden, centred, its buttons up and free on the whole screen.
void ResetPointer();
void PointerShow();
void PointerHide();
void SetPointerArea(int x1, int y1, int x2, int y2);  // inclusive, pixels
// Hands the text (code page 850) to a screen reader where the back end has
// one (the browser edition's live region beside the picture).
void Announce(const std::string& cp850);
// Whether the player is on a touch screen without a keyboard (State's
// touchPointer).
bool TouchPointer();

// The frame as shown: the framebuffer with the pointer drawn in when visible.
void ComposeFrame(const State& s, uint8_t* out);

// Presents the frame when it changed and waits until the next retrace start.
void NextRetrace();

// File locations: read-only data and the user's writable files.
// A file of the chosen language's folder of the data directory when it
// has one (SetLanguageDir), else of the data directory.
std::string DataFile(const std::string& name);
void SetLanguageDir(const std::string& folder);
// A file of the user directory; empty when there is none (nothing is saved).
std::string UserFile(const std::string& name);
bool HasUserDir();
// Hands a file just written to the user as a download named name where the
// back end keeps its files out of reach (the browser); false elsewhere.
bool OfferDownload(const std::string& path, const std::string& name);
// assets/ beside the executable when it exists, else the installed data.
std::string DefaultDataDir();
// $XDG_DATA_HOME/trotamapa, else ~/.local/share/trotamapa; empty when
// neither is set, as nowhere is the user's own.
std::string DefaultUserDir();
// The value of an environment variable naming a folder, when it is an
// absolute path; empty when unset or empty. A relative one is ignored, with
// a note on standard error once a run.
std::string AbsoluteEnvPath(const char* name);
// Creates the user directory and removes the temporary files killed runs
// left in it. A directory that cannot be made or written, or none, is noted
// on standard error, never fatal.
void PrepareUserDir();

// Numbers: nearest whole number with halves to even (the program's N), INT
// (floor), and the program's one uniform random generator in [0, 1).
int RoundHalfEven(double v);
int Floor(double v);
void SeedRandom(uint64_t seed);
double Random();
// The generator's whole state as one line of decimal numbers, and the
// generator set from such a line (false, and the generator unchanged, when
// the text is not one): a saved journey goes on with the same draws.
std::string RandomState();
bool SetRandomState(const std::string& text);

}  // namespace platform

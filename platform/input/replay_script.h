// Replay scripts for the headless back end: one command a line, blank lines
// and lines starting with # ignored.
//
//   wait N          let N retraces pass
//   key NAME        press a key: Enter, Esc, Tab, Backspace, Space, Up, Down,
//                   Left, Right, Home, End, PgUp, PgDn, Ins, Del, F1..F10, or
//                   one character (UTF-8, e.g. "key ñ")
//   text TEXT       type the rest of the line, one character per retrace
//   move X Y        put the pointer on screen pixel (X, Y), 0-based
//   click X Y       move, press the left button, hold 2 retraces, release
//   rclick X Y      the same with the right button
//   tap X Y         a click by a finger on a touch screen
//   down X Y / up   move and press the left button / release both buttons
//   wheel N         turn the mouse wheel N notches (up when N > 0)
//   shot FILE.png   write the framebuffer (without the pointer) as a PNG
//   quit            end the run as if the window had been closed
//   hold            stop here, as a program that hangs, until the run is
//                   ended from outside (a test's kill at a chosen moment)
//   pace N          from here on N retraces pass after every input command
//
// Wherever X Y goes, a place's name may stand instead: a button of the
// program's screens from the table the program gives ("click continue").
//
// After every input command (key, text, move, click, rclick, tap, down, up, wheel) ten
// retraces pass (or what pace set) before the next command, so the program has
// consumed one key before the next one arrives. When the last command is done the run
// ends as if the window had been closed.
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace platform {

// A bad script: "script.txt:12: unknown command "foo"". main prints it and
// exits with code 2.
struct ScriptError {
  std::string message;
};

// One step of a script: what happens, then how many retraces pass before
// the next step.
struct ScriptStep {
  enum Kind { kWait,
              kKey,
              kMove,
              kPress,
              kRelease,
              kWheel,
              kShot,
              kQuit,
              kHold } kind = kWait;
  int line = 0;
  Key key{};
  int x = 0, y = 0;                 // kWheel: x notches
  bool left = true, right = false;  // buttons of kPress / kRelease
  bool touch = false;               // kPress: by a finger
  std::string path;                 // kShot
  int retracesAfter = 0;
};

// A named place of the screens, which a script may click instead of
// giving its pixel.
struct ScreenPlace {
  std::string_view name;
  int x = 0, y = 0;
};

// The steps of a whole script; label names the file in messages. With
// anyPosition a position may lie off the screen, as a test back end feeds a
// widget what no mouse driver reports. places are the names a position
// may be given by.
std::vector<ScriptStep> ParseScript(const std::string& text, const std::string& label, bool anyPosition = false,
                                    std::span<const ScreenPlace> places = {});
// Reads and parses a script file.
std::vector<ScriptStep> LoadScript(const std::string& path, std::span<const ScreenPlace> places = {});

constexpr int kRetracesAfterInput = 10;
constexpr int kClickHoldRetraces = 2;

}  // namespace platform

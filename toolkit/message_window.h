// A message window: a few centred lines and, when wanted, buttons, run as a
// screen of its own over whatever the screen shows; and the guard that
// gives a screen its toolkit state back after a screen shown from inside it.
#pragma once
#include <string>
#include <vector>

#include "platform/kit/kit.h"
#include "toolkit/state.h"

namespace toolkit {

struct MessageLine {
  int offset;        // below the first line's place, as WindowTextLine takes it
  std::string text;  // code page 850
};

struct MessageButton {
  int x, y;  // from the window's top-left corner
  std::string caption;
  std::string sound;
};

struct Message {
  Rect rect;
  std::string title;  // code page 850
  std::vector<MessageLine> lines;
  std::vector<MessageButton> buttons;
};

// Runs the window as a screen of its own until its close box, Esc or a
// button closes it (Enter and space too when it has no button), its text buttons holding the keyboard; what it covered
// is put back, and so is the toolkit state of the screen under it (it keeps
// a ScreenGuard), so that screen goes on as if nothing had come between.
// Returns the number of the button pressed (1, 2 ... in the order given), 0
// when closed otherwise.
int MessageWindow(const Message& m, platform::Image& background, platform::Image& windowBlock);

// Keeps a screen's toolkit state (window, screen pass, focus groups, the
// widgets' bookkeeping) and the clip window while it lives, and puts them
// back when it goes: a screen that shows another from inside one of its
// passes goes on afterwards as if nothing had come between. Every nested
// screen takes one itself, first thing, so no caller has to.
class ScreenGuard {
 public:
  ScreenGuard();
  ~ScreenGuard();
  ScreenGuard(const ScreenGuard&) = delete;
  ScreenGuard& operator=(const ScreenGuard&) = delete;

 private:
  State saved_;
  Rect clip_;
};

}  // namespace toolkit

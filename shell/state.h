// The shell's one state: what start-up keeps for the whole run besides the
// shared tables of the data layer.
#pragma once
#include "platform/kit/kit.h"

namespace shell {

struct State {
  int startVideoMode = 3;  // the mode the program found, restored at the end
  int menuRedrawMode = 1;  // 1 fade the menu in, 0 draw it at once
  // --aula: the settings stay as the teacher saved them, so Opciones is
  // refused.
  bool classroom = false;
  // The two window blocks the menu's windows (records, credits) share.
  platform::Image background;
  platform::Image windowBlock;
  // The user's CONFIG.DAT was damaged at start-up: the menu says so once,
  // in a notice of its own over it (with its own two blocks).
  bool configNoticeDue = false;
  platform::Image noticeBackground;
  platform::Image noticeWindow;
};

State& state();
void ResetState();

}  // namespace shell

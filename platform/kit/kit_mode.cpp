// The display: finding it, and switching between the 320x200 graphics mode
// and the 80x25 text screen (which is the terminal).
#include "platform/kit/kit.h"
#include "platform/platform.h"
#include "platform/state.h"

namespace platform {

int DetectAdapter() {
  State& s = state();
  if (!s.backend) return 0;
  if (!s.backendOpen) s.backendOpen = s.backend->Open();
  return s.backendOpen ? 1 : 0;
}

void EnterGraphicsMode() {
  State& s = state();
  // After LeaveGraphicsMode the display has to be opened again.
  if (s.backend && !s.backendOpen) s.backendOpen = s.backend->Open();
  SetVideoMode(0x13);
  s.clipX1 = 0;
  s.clipY1 = 0;
  s.clipX2 = kWidth - 1;
  s.clipY2 = kHeight - 1;
}

void LeaveGraphicsMode() {
  State& s = state();
  SetVideoMode(3);
  // The window goes away so the terminal, which is the text screen, is free.
  if (s.backend && s.backendOpen) s.backend->Close();
  s.backendOpen = false;
}

int GetVideoMode() { return state().videoMode; }

void SetVideoMode(int mode) {
  State& s = state();
  s.videoMode = mode;
  // Setting the graphics mode clears the screen.
  if (mode == 0x13) s.frame.fill(0);
  s.dirty = true;
}

}  // namespace platform

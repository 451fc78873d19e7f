// A mouse button as a back end with its own event queue feeds it: a release
// that comes in the same pump as its press is held back to the next pump,
// so a quick click or tap is still seen with the button down once.
#pragma once

namespace platform {

class PumpedButton {
 public:
  // At the start of a pump, before its events: the held-back release.
  void BeginPump(bool& down) {
    if (releaseLater_) down = false;
    pressedNow_ = releaseLater_ = false;
  }
  // A press (pressed) or a release of the button whose state is down.
  void Event(bool& down, bool pressed) {
    if (pressed) {
      down = pressedNow_ = true;
      releaseLater_ = false;
    } else if (pressedNow_) {
      releaseLater_ = true;
    } else {
      down = false;
    }
  }

 private:
  bool pressedNow_ = false;    // pressed in this pump
  bool releaseLater_ = false;  // and released in it too
};

}  // namespace platform

// The on-screen keyboard of a name field (inside the toolkit): a panel of
// letter keys (A to Z, Ñ, the accented vowels, Ü), Borrar and OK, drawn
// over the screen beside the field and taken away again, for a player with
// a touch screen and no keyboard, or with a mouse alone.
#pragma once
#include <string>

#include "platform/kit/kit.h"

namespace toolkit {

class ScreenKeyboard {
 public:
  // For the field whose frame starts at row fieldY: the panel goes below
  // it when it fits there, above it otherwise.
  explicit ScreenKeyboard(int fieldY);
  bool Shown() const { return shown_; }
  void Show();  // saves what the panel covers and draws it
  void Hide();  // puts back what it covered
  // Pointer positions as MouseRead gives them (pixel + 1).
  bool Contains(int mx, int my) const;
  // The key under the pointer, or -1.
  int KeyAt(int mx, int my) const;
  // A key drawn pressed (down) or raised.
  void DrawKey(int key, bool down) const;
  // What a key types: one code page 850 letter, or the field's Backspace
  // and Enter.
  static std::string Typed(int key);

 private:
  int x1_, y1_;
  bool shown_ = false;
  platform::Image under_;
};

}  // namespace toolkit

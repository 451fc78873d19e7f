// The on-screen keyboard of a text field (inside the toolkit): a panel of
// letter keys (A to Z, Ñ, the accented vowels, Ü) or of digits, Borrar and
// OK, drawn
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
  // The keys it types, in code page 850, eleven a row.
  static const std::string kLetters, kDigits;
  explicit ScreenKeyboard(int fieldY, const std::string& keys = kLetters);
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
  std::string Typed(int key) const;

 private:
  struct KeyRect {
    int x1, y1, x2, y2;
  };
  KeyRect Place(int key) const;
  std::string Caption(int key) const;
  int Erase() const { return static_cast<int>(keys_.size()); }
  int Ok() const { return Erase() + 1; }
  int Rows() const;  // of single keys; Borrar and OK take a row below

  std::string keys_;
  int height_;
  int x1_, y1_;
  bool shown_ = false;
  platform::Image under_;
};

}  // namespace toolkit

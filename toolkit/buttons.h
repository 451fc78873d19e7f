// Push buttons: text buttons (focus group 1) and picture buttons (group 2).
// Both are placed relative to the window's top-left corner and return true
// on the pass in which they were activated: by a click (press and release
// inside), by their hot key, or by Enter or the space bar when they own the
// focus ring of the group that has the keyboard.
#pragma once
#include <string>

#include "platform/kit/kit.h"

namespace toolkit {

// The buttons of each group number themselves in the order the screen calls
// them. A text button's hot letter is the one after the caption's "&"
// ("   &Opciones   "), else its first non-blank character; its key presses
// the button whichever group has the keyboard (a list leaves the screen's
// hot letters to the buttons).
bool TextButton(int x, int y, const std::string& caption, const std::string& sound);

// A text button with its hot letter at position letter of the caption (no
// "&" read; npos: none) and a second key that presses it too ("1" for a first
// answer; empty: none).
struct HotKeys {
  size_t letter = std::string::npos;
  std::string also;
};
bool TextButton(int x, int y, const std::string& caption, const std::string& sound, const HotKeys& keys);

// Takes the text buttons' focus ring off the screen, for a screen that
// begins a new pass over buttons of the last one still showing (the answers
// under the "Ok" of a question's result): one ring per screen.
void HideFocusRing();

// The hot key is a whole key text ("/" or the Esc character) and works
// whichever group has the keyboard.
bool PictureButton(const platform::Image& image, int x, int y, const std::string& hotKey,
                   const std::string& sound);

}  // namespace toolkit

// The scrolling list (focus group 4): a few rows of a long list of texts,
// one selected item, two arrow boxes and a position thumb.
#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace toolkit {

struct ListBoxArgs {
  int x = 0, y = 0;
  int width = 1;  // in characters
  int rows = 1;   // visible rows
  // items[1..count] are the texts (items[0] is not shown); count is clamped
  // to what items holds.
  std::span<const std::string> items;
  int count = 0;
  // With a title the list moves 13 pixels down under a title bar.
  std::string title;
  // Item i shows in the marked colour when marks[i] is 1.
  std::span<const uint8_t> marks;
  // A typed letter selects the first item starting with it, while the list
  // has the keyboard.
  bool letterJump = false;
  // The screen's first list starts the selection at item 1 in the drawing
  // pass, or with this at the given selection (held inside the list), shown
  // on the top row unless the end of the list is in view.
  bool keepSelection = false;
};

// Returns the selection, also left in selection. The selected row is always
// highlighted; the list with the keyboard shows a focus ring inside its
// frame.
int ListBox(const ListBoxArgs& args, int& selection);
// Whether a list with letterJump has the keyboard: typed letters are its,
// and the buttons' hot letters wait until Tab takes the keyboard on.
bool ListTakesLetters();
// A one-letter key text, A to Z (key texts give letters as capitals).
inline bool IsLetter(const std::string& key) { return key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z'; }

}  // namespace toolkit

// The scrolling list (focus group 4): a few rows of a long list of texts,
// one selected item, two arrow boxes and a position thumb.
#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace toolkit {

// items[1..count] are the texts (items[0] is not shown); count is clamped to
// what items holds. width is in characters, rows the visible rows. With a
// title the list moves 13 pixels down under a title bar. Item i shows in the
// marked colour when marks[i] is 1. With letterJump nonzero a typed letter
// selects the first item starting with it. Returns the selection, also left
// in selection; the drawing pass of list 1 starts it at item 1, or, with
// keepSelection, at the given selection (held inside the list), shown on the
// top row unless the end of the list is in view.
int ListBox(int x, int y, int width, int rows, std::span<const std::string> items, int count, int index,
            const std::string& title, int& selection, std::span<const uint8_t> marks, int letterJump,
            bool keepSelection = false);

}  // namespace toolkit

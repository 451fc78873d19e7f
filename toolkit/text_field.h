// The text entry field: a short word of capital letters A to Z, such as a
// player's name. Active, it keeps the keyboard until Enter, with a
// blinking underscore cursor; inactive, it only draws the empty field.
#pragma once
#include <string>

namespace toolkit {

// width is the field's size in characters and the longest text. active is
// cleared in the drawing pass. Returns the text typed (empty when inactive
// or when Enter came first).
std::string TextField(int x, int y, int width, bool& active);

}  // namespace toolkit

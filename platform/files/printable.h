// Text from outside the program (a script's words, a file's or a
// variable's name) on its way to a terminal: control characters are shown
// escaped, so none of them moves the cursor, clears the screen or changes
// the terminal's colours.
#pragma once
#include <string>
#include <string_view>

namespace platform {

// The text with each control character (below 0x20, DEL, and the C1
// controls as UTF-8) written as \n, \r, \t, \e or \xHH; the rest as it is.
std::string Escaped(std::string_view text);

}  // namespace platform

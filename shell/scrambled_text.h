// Texts stored scrambled in the program (the menu's bottom line, the
// credits): character i, counting from 1, is kept raised by i.
#pragma once
#include <string>
#include <string_view>

namespace shell {

// Character i of the result is character i of text lowered by i (codes
// wrap within a byte).
std::string UnscrambleText(std::string_view text);
// The inverse, for making the stored texts.
std::string ScrambleText(std::string_view text);

}  // namespace shell

// Keys as the BIOS keyboard queue holds them, from the names the replay
// scripts use and from typed characters. Both back ends go through these
// tables, so a key typed in the window and a key in a script are the same.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace platform {

// "Enter", "Esc", "Tab", "Backspace", "Space", "Up", "Down", "Left", "Right",
// "Home", "End", "PgUp", "PgDn", "Ins", "Del", "F1".."F10" (any letter case).
// Extended keys come with character 0 and their scan code.
std::optional<Key> NamedKey(std::string_view name);

// A typed character (a Unicode code point): its code page 850 code and the
// scan code of its key on the keyboard; nothing for control characters and
// characters the code page cannot show.
std::optional<Key> CharKey(char32_t c);

// The code points of a UTF-8 text; nothing when the text is not UTF-8.
std::optional<std::u32string> DecodeUtf8(std::string_view utf8);

}  // namespace platform

// The text entry field: a short word of capital letters (A to Z, Ñ, the
// accented vowels and Ü), such as a player's name. Active, it takes the
// keys until Enter, with a blinking underscore cursor; an on-screen
// keyboard beside it (at once on a touch screen, or by a click on the field)
// types by taps or clicks, and a press anywhere else ends it with what it
// holds and goes on to the screen. Inactive, it only draws the empty field.
#pragma once
#include <string>

namespace toolkit {

// What a field takes: a name's capitals, or digits alone (a number, with an
// on-screen keyboard of digits).
enum class FieldKind { kName,
                       kDigits };

// width is the field's size in characters and the longest text. active is
// cleared in the drawing pass. Returns the text typed (empty when inactive
// or when Enter came first); an active field starts with initial, which
// Backspace takes away.
std::string TextField(int x, int y, int width, bool& active, FieldKind kind = FieldKind::kName,
                      const std::string& initial = "");

}  // namespace toolkit

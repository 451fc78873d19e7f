// The number spinner (focus group 3): a number field with two small arrow
// boxes. The upper box, the right key and "+" step the value up; the lower
// box, the left key and "-" step it down; up and down move the focus.
#pragma once

namespace toolkit {

// Returns the new value, kept within 0..maximum.
int Spinner(int x, int y, int maximum, int step, int value);

}  // namespace toolkit

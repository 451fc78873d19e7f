// The number spinner (focus group 3): a number field with two small arrow
// boxes. The upper box, the right key and "+" step the value up; the lower
// box, the left key and "-" step it down; up and down move the focus.
#pragma once

namespace toolkit {

// After a tap each arrow box answers a finger in an area of 21 x 18 pixels
// (at least 24 CSS pixels square on a phone held upright): the upper one
// reaching above the spinner, the lower one below it, both reaching to the
// right of the arrows, or to the left over the number field where a
// neighbour stands to the right.
enum class TouchReach { kRight,
                        kLeft };

// Returns the new value, kept within 0..maximum.
int Spinner(int x, int y, int maximum, int step, int value, TouchReach reach = TouchReach::kRight);

}  // namespace toolkit

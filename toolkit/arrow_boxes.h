// The pair of arrow boxes the list and the spinner share (inside the
// toolkit): held down, they step every 2 retraces.
#pragma once
#include <functional>

#include "toolkit/frames.h"

namespace toolkit {

struct ArrowBoxes {
  std::function<bool(int, int)> inUp, inDown;  // whether (x, y) is on the box
  std::function<void(Edge)> drawUp, drawDown;  // the box in a bevel style
};

// Holds the screen, the pointer hidden, while the left button stays on one
// of the boxes: a box not held shows raised, and every 2 retraces step runs
// with which box is held. Returns when the button is up or off both.
void HoldArrowBoxes(const ArrowBoxes& boxes, const std::function<void(bool up, bool down)>& step);

}  // namespace toolkit

/*
 * Runs a blocking loop for as long as a box is held, leaving the hit tests, drawing and stepping
 * to the caller's callbacks.
 */
#include "toolkit/arrow_boxes.h"

#include "platform/kit/kit.h"
#include "toolkit/input.h"

namespace toolkit {

void HoldArrowBoxes(const ArrowBoxes& boxes, const std::function<void(bool up, bool down)>& step) {
  MouseHide();
  for (;;) {
    int mx = 0, my = 0, left = 0, right = 0;
    MouseRead(mx, my, left, right);
    const bool up = left == 1 && boxes.inUp(mx, my);
    const bool down = left == 1 && boxes.inDown(mx, my);
    if (!up) boxes.drawUp(Edge::kRaised);
    if (!down) boxes.drawDown(Edge::kRaised);
    platform::WaitRetrace(2);
    // Tested after the drawing above, so both boxes are raised again before the loop ends.
    if (!up && !down) break;
    step(up, down);
  }
  MouseShow();
}

}  // namespace toolkit

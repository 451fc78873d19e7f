// Where the 320x200 screen sits in a window: shown at 4:3 like a monitor,
// as large as fits, centred with black bars around it. Scaled whole, its
// width is also a whole multiple of 320 whenever the window allows.
#pragma once

namespace platform {

struct ViewRect {
  int x = 0, y = 0, w = 0, h = 0;
};

enum class Scaling { kFit,
                     kWhole };
ViewRect ScreenView(int window_w, int window_h, Scaling scaling = Scaling::kFit);

// A window position (in the same units as the view) to a screen pixel,
// clamped to 0..319 and 0..199.
void WindowToScreen(const ViewRect& view, double wx, double wy, int& px, int& py);

}  // namespace platform

// The window as the player left it: its size out of full screen, whether
// it was full screen and how the picture is scaled. The program keeps it
// between runs with its settings; the window opens so (SetStartWindow,
// before the window opens) and tells how it stands now (WindowNow).
#pragma once
#include <optional>

#include "platform/kit/view_rect.h"

namespace platform {

struct WindowState {
  int width = 960, height = 720;  // the window's size when not full screen
  bool fullscreen = false;
  Scaling scaling = Scaling::kFit;
  bool operator==(const WindowState&) const = default;
};

// The sides a kept window may have: from the smallest the window allows to
// beyond any display.
constexpr int kMinWindowSide = 200, kMaxWindowSide = 16384;

void SetStartWindow(const WindowState& w);
// How the window stands now; none without a window (headless, closed).
std::optional<WindowState> WindowNow();

}  // namespace platform

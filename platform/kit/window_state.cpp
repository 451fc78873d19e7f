/*
 * Keeps the starting window in the shared state and asks the back end for the current one.
 */
#include "platform/kit/window_state.h"

#include "platform/state.h"

namespace platform {

void SetStartWindow(const WindowState& w) { state().startWindow = w; }

std::optional<WindowState> WindowNow() {
  State& s = state();
  return s.backend ? s.backend->Window() : std::nullopt;
}

}  // namespace platform

// The window as the player left it: its size, whether it was full screen
// and how the picture is scaled, kept between runs in VENTANA.DAT in the
// user directory (lines "ancho 960", "alto 720", "pantalla_completa 0",
// "escala ajustada" or "escala entera"). A missing or unreadable file, or
// a value out of range, gives the first window's.
#pragma once
#include <string>

#include "platform/view_rect.h"

namespace platform {

struct WindowState {
  int width = 960, height = 720;  // the window's size when not full screen
  bool fullscreen = false;
  Scaling scaling = Scaling::kFit;
  bool operator==(const WindowState&) const = default;
};

constexpr const char* kWindowStateFile = "VENTANA.DAT";

std::string WindowStateText(const WindowState& w);
WindowState ParseWindowState(const std::string& text);
// The file in the user directory; none when there is no user directory.
WindowState ReadWindowState();
// Written atomically under the user directory's lock; false when it could
// not be (the next run then starts as the first did).
bool WriteWindowState(const WindowState& w);

}  // namespace platform

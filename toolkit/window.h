// Windows: a grey panel with a title bar, a close box and a sunken client
// area over whatever the screen showed, removed again by putting back the
// saved background. The toolkit keeps one window rectangle at a time; push
// buttons are placed relative to its top-left corner.
#pragma once
#include <functional>
#include <string>

#include "platform/kit/kit.h"
#include "toolkit/state.h"

namespace toolkit {

// The open window's rectangle (all zeros when none is open), and setting it.
Rect WindowRect();
void SetWindowRect(const Rect& r);
void ClearWindowRect();

// What the screen under a window draws anew when the window leaves it: the
// saved background shows the screen as it was when the window opened.
using Repaint = std::function<void()>;

// Call first in every pass. The drawing pass stores the rectangle, saves the
// background into background and draws the window; every pass polls the
// title bar (drag) and the close box. Returns true on the pass it was closed.
// The first move of a drag puts the background back and calls repaint, when
// given, before the window covers its new place.
bool WindowFrame(int x1, int y1, int x2, int y2, const std::string& title, platform::Image& background,
                 platform::Image& windowBlock, const Repaint& repaint = {});
// Polls the close box and Esc, or with force closes at once. Returns true
// when the window was closed (its background put back).
bool CloseBox(platform::Image& background, bool force = false);
// Drags the window by its title bar while the left button is held; returns
// true when a drag took place.
bool WindowDrag(platform::Image& background, platform::Image& windowBlock, const Repaint& repaint = {});
// True when the rectangle is clicked (pointer positions are pixel + 1) or
// the key is pending; plays the sound and consumes the key. An empty key
// answers to no key.
bool HotArea(int x1, int y1, int x2, int y2, const std::string& key, const std::string& sound);
// Clips drawing to the window (5), a band around it (1 above, 2 right,
// 3 below, 4 left) or the whole screen (0).
void ClipToWindowSide(int side);
// A line of text centred in the window, dy pixels below the first line.
void WindowTextLine(const std::string& text, int dy);

}  // namespace toolkit

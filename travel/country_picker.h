// The world map as the place to pick a country: the map already on screen,
// a panel with the question above it, and a frame round each crowded part.
// A press (a click or a tap) on the map counts for the country nearest to
// it (travel/country_hit.h); a press in a frame opens that part enlarged,
// where the countries are pressed the same way, and a press beside it or
// Esc closes it again. From the keyboard the arrows move a cursor and
// Enter presses where it is.
#pragma once
#include <string>
#include <vector>

#include "data/country_map.h"

namespace travel {

struct PickRequest {
  std::vector<std::string> prompt;  // one or two lines (code page 850)
  int cursorCountry = 0;            // where the cursor starts (0: the map's middle)
  bool escapes = true;              // Esc on the world map leaves (PickCountry gives -1)
  // A press already made on the map (screen pixels; x -1: none), taken as
  // the picker's first: a screen that shows the map can hand its clicks on.
  int pressX = -1, pressY = -1;
};

// Runs until a country (or the sea) is pressed: its number, 0 for the sea
// or a land not in the game, -1 when Esc left. The panel and the map are
// put back as they were before it returns.
int PickCountry(const PickRequest& request);

// Where an inset's picture is drawn on the screen: its top-left corner.
void InsetOrigin(const data::MapInset& inset, int& x, int& y);

// Draws every pixel of country k on the world map in a colour, and a ring
// round its position, so that even a one-pixel island shows.
void LightCountry(int k, int colour);

}  // namespace travel

// The interface's entries of the panel palette (docs/palette.md), by what
// they are used for. Every screen draws with these names, never with bare
// numbers.
#pragma once

namespace toolkit::colour {

constexpr int kBlack = 0;      // text, outlines
constexpr int kLabelFace = 1;  // label panel face
constexpr int kRed = 4;        // hot letters, list title bar, radio dots, route lines
constexpr int kGrey = 7;       // the face of every panel
constexpr int kDarkGrey = 8;   // dark bevel edge
constexpr int kFocusRing = 10;
constexpr int kWhite = 15;        // light bevel edge, light text
constexpr int kLabelText = 18;    // label panel text
constexpr int kListGround = 19;   // list background
constexpr int kBevelCorner = 24;  // where a bevel's light and dark edges meet
constexpr int kBlue = 152;        // title bars, lit values, the highlighted list row, radio hot letters
constexpr int kMarked = 205;      // marked list items
constexpr int kMarkedLit = 18;    // marked items on the highlighted row (the label text yellow)
constexpr int kScrollTrack = 238;
constexpr int kKey = 255;  // transparent in sprites

}  // namespace toolkit::colour

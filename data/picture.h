// Full-screen pictures (GIF87a files of the data directory).
#pragma once
#include <string>
#include <vector>

#include "platform/kit/kit.h"

namespace data {

// Reads the picture's colour table into the picture palette (levels above 63
// mean an 8-bit table, which is divided by 4), blanks the display palette
// unless keep is 1, and draws the picture at (0, 0), or at (0, 61) for the
// world map "PLANISF.000". A picture the kit rejects is not drawn. Returns
// the kit's code (1 when drawn).
int ShowPicture(const std::string& name, int keep);

// Decodes the four pictures of the program once, so that a missing or
// damaged one ends the program at start-up naming it ("Illegal function
// call: PLANISF.000 cannot be decoded") instead of leaving a screen blank.
// Returns them decoded, for platform::KeepPictures: the screens then draw
// them without decoding them again. Touches no state (it runs beside the
// window's opening).
std::vector<platform::CheckedPicture> CheckPictures();

}  // namespace data

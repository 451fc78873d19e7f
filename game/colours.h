// The game's entries of the panel palette (docs/palette.md) beside the
// interface's.
#pragma once
#include "toolkit/colours.h"

namespace game::colour {

using namespace toolkit::colour;

constexpr int kCrosshair = 11;       // the current country on the map
constexpr int kHeadingOnBlack = 11;  // "PRÓXIMO PARTICIPANTE": the bright red reads on black
constexpr int kPortraitGround = 23;
constexpr int kPointsBox = 50;  // the dashboard's boxes
constexpr int kCountriesBox = 51;
constexpr int kAnswersBox = 53;
constexpr int kFailuresBox = 55;
constexpr int kNameBox = 97;         // the participant's name
constexpr int kCountryNameBox = 99;  // the current country's name

}  // namespace game::colour

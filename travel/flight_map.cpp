/*
 * Shows one trip as a sequence on top of the picture already on screen: text panel and visited
 * dots, a wait, the two end marks, the flight, a second wait, then black. Dots, marks and flight
 * all take their points from the same position table, so the plane starts and lands exactly on the
 * marks. The button sound is read once and passed on to both the clicks and the engine.
 */
#include "travel/flight_map.h"

#include "data/state.h"
#include "platform/kit/kit.h"
#include "platform/sound/sound.h"
#include "platform/texts.h"
#include "toolkit/colours.h"
#include "toolkit/frames.h"
#include "toolkit/input.h"
#include "toolkit/wait_for_key.h"
#include "travel/flight_animation.h"

namespace travel {

namespace colour = toolkit::colour;

// The flight map's own entries of the panel palette.
constexpr int kLabelsGround = 136;
constexpr int kNamesGround = 135;
constexpr int kCoordinatesGround = 134;
constexpr int kVisitedDot = 18;

namespace {

// Rows and columns are used from 1. A number outside 1..kCountries yields (0, 0), and callers
// still draw there, in the top left corner.
void MapPosition(int country, int& x, int& y) {
  const data::State& d = data::state();
  x = 0, y = 0;
  if (country < 1 || country > data::kCountries) return;
  x = d.mapPositions[country][1];
  y = d.mapPositions[country][2];
}

// The click of a marked country: the button sound's recording, or three
// speaker tones.
void Click(const std::string& sound) {
  if (sound.empty()) return;
  if (sound == "PC") {
    platform::SpeakerTone(50, 0.5);
    platform::SpeakerTone(350, 0.5);
    platform::SpeakerTone(50, 0.5);
    return;
  }
  int status = 0;
  platform::SoundLoad(platform::kVoiceDevice, sound, status);
  platform::SoundStart(platform::kVoiceDevice);
}

// The larger black circle goes first, so it cannot overwrite the white one. The pause at the end
// keeps the two ends' marks and clicks apart.
void MarkEnd(int country, const std::string& sound) {
  int x = 0, y = 0;
  MapPosition(country, x, y);
  platform::DrawCircle(colour::kBlack, x, y, 2);
  platform::DrawCircle(colour::kWhite, x, y, 1);
  Click(sound);
  platform::WaitRetrace(30);
}

}  // namespace

// An out-of-range country leaves both texts empty. The line is still padded to 7 + 1 + 8 = 16
// characters, the width of the coordinates heading above it.
std::string CoordinateLine(int country) {
  std::string first, second;
  if (country >= 1 && country <= data::kCountries) {
    first = data::state().coordinateTexts[country][1];
    second = data::state().coordinateTexts[country][2];
  }
  return toolkit::RightAlign(first, 7) + " " + toolkit::RightAlign(second, 8);
}

void FlightMap(const Trip& trip) {
  const std::string sound = data::state().sound.buttonSound;
  toolkit::MouseHide();
  platform::DrawFilledBox(colour::kGrey, 1, 1, 318, 59);
  toolkit::Bevel(0, 0, 319, 60, toolkit::Edge::kRaised);

  // Later texts overlap the last cell of earlier ones: the order matters.
  using platform::Text;
  using platform::TextId;
  // The labels in their columns: up to eight characters, the colon right
  // after them; the headings padded to their column's width.
  auto label = [](TextId id) { return " " + toolkit::FitText(toolkit::Trim(toolkit::FitText(Text(id), 8)) + ":", 9) + " "; };
  // Each label takes 11 cells: a blank, nine for text and colon, a blank. A five-letter word thus
  // ends in four blanks.
  platform::DrawText(colour::kWhite, kLabelsGround, label(TextId::kFlightFrom), 10, 20);
  platform::DrawText(colour::kWhite, kLabelsGround, label(TextId::kFlightTo), 10, 30);
  platform::DrawText(colour::kWhite, kLabelsGround, toolkit::FitText(Text(TextId::kFlightCountries), 24), 75, 10);
  platform::DrawText(colour::kWhite, kNamesGround, toolkit::FitText(Text(TextId::kFlightCoordinates), 16), 213, 10);
  platform::DrawText(colour::kWhite, kNamesGround, toolkit::FitText(trip.fromName, 24), 75, 20);
  platform::DrawText(colour::kWhite, kNamesGround, toolkit::FitText(trip.toName, 24), 75, 30);
  platform::DrawText(colour::kWhite, kCoordinatesGround, CoordinateLine(trip.from), 213, 20);
  platform::DrawText(colour::kWhite, kCoordinatesGround, CoordinateLine(trip.to), 213, 30);
  platform::DrawText(colour::kRed, colour::kGrey, Text(TextId::kFlightPressKey), 43, 48);

  for (int country : trip.visited) {
    int x = 0, y = 0;
    MapPosition(country, x, y);
    platform::DrawCircle(kVisitedDot, x, y, 1);
  }
  toolkit::WaitForKeyOrClick();

  // Both marks must be down before the flight, because the plane saves and restores the pixels it
  // crosses.
  MarkEnd(trip.from, sound);
  MarkEnd(trip.to, sound);
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  MapPosition(trip.from, x1, y1);
  MapPosition(trip.to, x2, y2);
  FlightAnimation(x1, y1, x2, y2, sound);

  toolkit::WaitForKeyOrClick();
  platform::FillScreen(colour::kBlack);
  toolkit::MouseShow();
}

}  // namespace travel

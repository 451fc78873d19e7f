#include "quiz/flight_animation.h"

#include <array>

#include "data/sprite_bundle.h"
#include "platform/kit.h"
#include "platform/sound.h"

namespace quiz {
namespace {

constexpr int kKey = 255;  // transparent in the plane pictures
constexpr int kTrailColour = 15;

}  // namespace

void FlightAnimation(int x1, int y1, int x2, int y2, const std::string& buttonSound) {
  const FlightPath f = PlanFlight(x1, y1, x2, y2);
  const std::array<platform::Image, data::kAeroplanes + 1> planes = data::ReadAeroplanes();
  if (!buttonSound.empty() && buttonSound != "PC") {
    int status = 0;
    platform::SoundLoad(platform::kVoiceDevice, "AVION.VOC", status);
    platform::SoundStart(platform::kVoiceDevice);
  }
  if (f.kind == FlightPath::kNone) return;

  const platform::Image& plane = planes[f.plane];
  platform::Image save = plane;  // what the plane covers, key pixels elsewhere
  int ox = 0, oy = 0;
  PlaneOffset(f.plane, ox, oy);
  int px = 0, py = 0;  // top-left of the plane at the previous step
  for (int w = 0; w <= f.steps; ++w) {
    platform::WaitRetrace(4);
    if (w > 0) platform::BlockPutTransparent(kKey, px, py, save);
    int x = 0, y = 0;
    FlightPoint(f, w, x, y);
    // The trail point goes down before the plane covers it, so the plane
    // keeps it in its save block and puts it back when it moves on.
    platform::DrawPoint(kTrailColour, x, y);
    px = x - ox, py = y - oy;
    platform::BlockSwapTransparent(kKey, px, py, plane, save);
  }
}

}  // namespace quiz

#include "travel/flight_animation.h"

#include <algorithm>
#include <array>

#include "data/sprite_bundle.h"
#include "platform/kit/kit.h"
#include "platform/platform.h"
#include "platform/sound/sound.h"
#include "toolkit/input.h"
#include "toolkit/keys.h"
#include "travel/distance.h"

namespace travel {
namespace {

constexpr int kKey = 255;  // transparent in the plane pictures
constexpr int kTrailColour = 15;

bool Engine(const std::string& buttonSound) { return !buttonSound.empty() && buttonSound != "PC"; }

// Whether the recording loaded; one that did not is not asked for again.
bool StartEngine() {
  int status = 0;
  platform::SoundLoad(platform::kVoiceDevice, "AVION.VOC", status);
  platform::SoundStart(platform::kVoiceDevice);
  return status == 0;
}

// Enter, Esc, space or the left button; a held button is waited out, so
// the wait after landing does not take it for a second click.
bool SkipAsked() {
  const std::string key = toolkit::KeyPeek();
  int x = 0, y = 0, left = 0, right = 0;
  toolkit::MouseRead(x, y, left, right);
  if (key != toolkit::kKeyEnter && key != toolkit::kKeyEsc && key != toolkit::kKeySpace && !left) return false;
  toolkit::KeyFlush();
  while (left) toolkit::MouseRead(x, y, left, right);
  return true;
}

}  // namespace

void DrawRouteLine(int colour, int x1, int y1, int x2, int y2) {
  const int x = NearestX(x1, x2);
  platform::DrawLine(colour, x1, y1, x, y2);
  if (x < 0) platform::DrawLine(colour, x1 + kMapWidth, y1, x + kMapWidth, y2);
  if (x >= kMapWidth) platform::DrawLine(colour, x1 - kMapWidth, y1, x - kMapWidth, y2);
}

void PlanePosition(const platform::Image& picture, int plane, int x, int y, int& left, int& top) {
  int ox = 0, oy = 0;
  PlaneOffset(plane, ox, oy);
  left = std::clamp(x - ox, 0, platform::kWidth - platform::ImageWidth(picture));
  top = std::clamp(y - oy, 0, platform::kHeight - platform::ImageHeight(picture));
}

void FlightAnimation(int x1, int y1, int x2, int y2, const std::string& buttonSound) {
  const FlightPath f = PlanFlight(x1, y1, NearestX(x1, x2), y2);
  const std::array<platform::Image, data::kAeroplanes + 1> planes = data::ReadAeroplanes();
  const bool engine = Engine(buttonSound) && StartEngine();
  if (f.kind == FlightPath::kNone) return;

  const platform::Image& plane = planes[f.plane];
  platform::Image save = plane;  // what the plane covers, key pixels elsewhere
  int px = 0, py = 0;            // top-left of the plane at the previous step
  bool skipped = false;
  for (int w = 0; w <= f.steps; ++w) {
    if (!skipped) {
      platform::WaitRetrace(4);
      skipped = SkipAsked();
      // The recording is shorter than most flights: it starts again.
      if (engine && !skipped && !platform::SoundStatus(platform::kVoiceDevice)) StartEngine();
    }
    if (w > 0) platform::BlockPutTransparent(kKey, px, py, save);
    int x = 0, y = 0;
    FlightPoint(f, w, x, y);
    x = WrapX(x);
    // The trail point goes down before the plane covers it, so the plane
    // keeps it in its save block and puts it back when it moves on.
    platform::DrawPoint(kTrailColour, x, y);
    PlanePosition(plane, f.plane, x, y, px, py);
    platform::BlockSwapTransparent(kKey, px, py, plane, save);
  }
  if (engine) platform::SoundStop(platform::kVoiceDevice);
}

}  // namespace travel

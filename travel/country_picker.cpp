/*
 * Lets the player pick a country on the map screen by mouse or keyboard. PickCountry saves the
 * screen, draws the panel and frames, then loops: InsetAt tells whether a press falls in a frame;
 * if not, CountryAt settles it, and if so RunInset runs its own loop over the enlarged picture. A
 * -1 from RunInset resumes the map loop, while 0 or more ends both. Each loop hides its cursor and
 * puts back the pixels it saved before returning.
 */
#include "travel/country_picker.h"

#include <algorithm>
#include <array>

#include "data/state.h"
#include "platform/kit/kit.h"
#include "platform/texts.h"
#include "toolkit/colours.h"
#include "toolkit/frames.h"
#include "toolkit/input.h"
#include "toolkit/keys.h"
#include "travel/country_hit.h"

namespace travel {

namespace colour = toolkit::colour;

namespace {

constexpr int kTitle = 10;  // the inset's title bar
constexpr int kCursorStep = 2;
constexpr int kCursorArm = 3;

// A press of the left button: where it went down, once per press.
struct Press {
  // Button state at the last Poll; setting it to true by hand makes a button still held count as
  // no press until it is released.
  bool down = false;
  bool Poll(int& x, int& y) {
    int mx = 0, my = 0, left = 0, right = 0;
    toolkit::MouseRead(mx, my, left, right);
    const bool pressed = left == 1 && !down;
    down = left == 1;
    // MouseRead's position is lowered by one to match the zero-based pixels the callers compare it
    // with; it is written even when no press is reported.
    x = mx - 1, y = my - 1;
    return pressed;
  }
};

// The keyboard's cursor: a small cross over what it covers, shown from the
// first arrow on.
struct Cursor {
  int x = 0, y = 0;
  int left = 0, top = 0, right = 319, bottom = 199;
  bool shown = false;
  platform::Image under;
  // Puts the saved patch back at the current x and y, so it must run before either changes;
  // otherwise the old cross stays and the patch lands elsewhere.
  void Hide() {
    if (!shown) return;
    toolkit::MouseHide();
    platform::BlockPut(x - kCursorArm, y - kCursorArm, under);
    toolkit::MouseShow();
    shown = false;
  }
  void Show() {
    // An earlier cross has to go first, or it would be saved into under as background.
    Hide();
    toolkit::MouseHide();
    platform::BlockGet(x - kCursorArm, y - kCursorArm, x + kCursorArm, y + kCursorArm, under);
    // White arms two pixels long lie over black ones of three, leaving black tips that show on a
    // light background.
    platform::DrawLine(colour::kBlack, x - kCursorArm, y, x + kCursorArm, y);
    platform::DrawLine(colour::kBlack, x, y - kCursorArm, x, y + kCursorArm);
    platform::DrawLine(colour::kWhite, x - kCursorArm + 1, y, x + kCursorArm - 1, y);
    platform::DrawLine(colour::kWhite, x, y - kCursorArm + 1, x, y + kCursorArm - 1);
    platform::DrawPoint(colour::kRed, x, y);
    toolkit::MouseShow();
    shown = true;
  }
  // An arrow moves the cursor (kept within its area); true when the key was one.
  bool Move(const std::string& key) {
    int dx = 0, dy = 0;
    if (key == toolkit::kKeyLeft)
      dx = -kCursorStep;
    else if (key == toolkit::kKeyRight)
      dx = kCursorStep;
    else if (key == toolkit::kKeyUp)
      dy = -kCursorStep;
    else if (key == toolkit::kKeyDown)
      dy = kCursorStep;
    else
      return false;
    Hide();
    // The margin keeps the whole cross inside the area: across 0 to 319 the centre runs from 3 to
    // 316. An area under 7 pixels wide or high would put the bounds out of order.
    x = std::clamp(x + dx, left + kCursorArm, right - kCursorArm);
    y = std::clamp(y + dy, top + kCursorArm, bottom - kCursorArm);
    Show();
    return true;
  }
};

void DrawPanel(const std::vector<std::string>& prompt) {
  platform::DrawFilledBox(colour::kGrey, 1, 1, 318, 59);
  toolkit::Bevel(0, 0, 319, 60, toolkit::Edge::kRaised);
  for (size_t i = 0; i < prompt.size() && i < 2; ++i)
    platform::DrawText(colour::kBlack, colour::kGrey, toolkit::CentreText(prompt[i], 52), 4,
                       12 + 12 * static_cast<int>(i));
  platform::DrawText(colour::kBlack, colour::kGrey,
                     toolkit::CentreText(platform::Text(platform::TextId::kPickerHint), 52), 4, 44);
}

void DrawFrames(const data::CountryMap& map) {
  for (const data::MapInset& i : map.insets) {
    const int y1 = i.y1 + data::kMapTop, y2 = i.y2 + data::kMapTop;
    // With a map width of 320, a frame from 300 to 330 is drawn as 300 to 319 here and 0 to 10
    // below.
    platform::DrawBox(colour::kWhite, i.x1, y1, std::min(i.x2, data::kMapWidth - 1), y2);
    // A frame past the east edge goes on at the west edge.
    if (i.x2 >= data::kMapWidth) platform::DrawBox(colour::kWhite, 0, y1, i.x2 - data::kMapWidth, y2);
  }
}

// Builds the block BlockPut takes: width and height less one, low byte first, then the pixels a
// byte each. A width of 320 is stored as 63, 1.
platform::Image ImageOf(int width, int height, const std::vector<uint8_t>& pixels) {
  platform::Image img(4 + pixels.size());
  img[0] = static_cast<uint8_t>((width - 1) & 0xFF), img[1] = static_cast<uint8_t>((width - 1) >> 8);
  img[2] = static_cast<uint8_t>((height - 1) & 0xFF), img[3] = static_cast<uint8_t>((height - 1) >> 8);
  std::copy(pixels.begin(), pixels.end(), img.begin() + 4);
  return img;
}

// The inset open over the map until a country is pressed (its number, 0
// for the sea) or it is closed (-1). The cursor, when the keyboard opened
// it, starts where it was on the world map.
int RunInset(const data::MapInset& inset, Cursor& world, bool fromKeyboard) {
  int ox = 0, oy = 0;
  InsetOrigin(inset, ox, oy);
  const int w = inset.countries.width, h = inset.countries.height;
  const int x1 = ox - 2, y1 = oy - kTitle - 2, x2 = ox + w + 1, y2 = oy + h + 1;
  toolkit::MouseHide();
  platform::Image under;
  platform::BlockGet(x1, y1, x2, y2, under);
  platform::DrawFilledBox(colour::kBlue, x1, y1, x2, oy - 1);
  platform::DrawBox(colour::kBlack, x1, y1, x2, y2);
  platform::DrawText(colour::kWhite, colour::kBlue, inset.name, x1 + 3, y1 + 2);
  // The close box at the right of the title bar.
  const int cx1 = x2 - 10, cy1 = y1 + 2, cx2 = x2 - 3, cy2 = y1 + 9;
  platform::DrawFilledBox(colour::kGrey, cx1, cy1, cx2, cy2);
  platform::DrawLine(colour::kBlack, cx1 + 1, cy1 + 1, cx2 - 1, cy2 - 1);
  platform::DrawLine(colour::kBlack, cx2 - 1, cy1 + 1, cx1 + 1, cy2 - 1);
  platform::BlockPut(ox, oy, ImageOf(w, h, inset.picture));
  toolkit::MouseShow();

  Cursor cursor;
  cursor.left = ox, cursor.top = oy, cursor.right = ox + w - 1, cursor.bottom = oy + h - 1;
  const int span = ((inset.x2 - inset.x1) + 1);
  // Column within the frame, counted across the map's edge: for a frame starting at 300 on a map
  // 320 wide, column 5 gives -295, then 25.
  const int wx = ((world.x - inset.x1) % data::kMapWidth + data::kMapWidth) % data::kMapWidth;
  // Scales by pixel centres: with a frame 31 wide and a picture 124 wide, column 25 gives 51 * 124
  // / 62 = 102, the middle of its four enlarged pixels.
  cursor.x = std::clamp(ox + (2 * wx + 1) * w / (2 * span), cursor.left + kCursorArm, cursor.right - kCursorArm);
  cursor.y = std::clamp(oy + (2 * (world.y - data::kMapTop - inset.y1) + 1) * h / (2 * (inset.y2 - inset.y1 + 1)),
                        cursor.top + kCursorArm, cursor.bottom - kCursorArm);
  if (fromKeyboard) cursor.Show();

  Press press;
  press.down = true;  // the press that opened it is not one here
  int result = -1;
  for (;;) {
    int px = 0, py = 0;
    const std::string key = toolkit::KeyNext();
    bool at = false;
    if (press.Poll(px, py)) {
      at = true;
    } else if (key == toolkit::kKeyEnter || key == toolkit::kKeySpace) {
      px = cursor.x, py = cursor.y, at = true;
    } else if (key == toolkit::kKeyEsc) {
      break;
    } else if (cursor.Move(key)) {
      continue;
    }
    if (!at) continue;
    if (px >= ox && px < ox + w && py >= oy && py < oy + h) {
      // The raster here is the inset's own, so the tolerance is measured in enlarged pixels; a
      // press on the sea gives 0, which also closes the inset.
      result = CountryAt(inset.countries, px - ox, py - oy, false);
      break;
    }
    // The close box or anywhere beside the picture closes it.
    break;
  }
  // Must come before the block below, or the patch from the enlarged picture would be drawn onto
  // the restored map.
  cursor.Hide();
  toolkit::MouseHide();
  platform::BlockPut(x1, y1, under);
  toolkit::MouseShow();
  toolkit::KeyFlush();
  return result;
}

}  // namespace

void InsetOrigin(const data::MapInset& inset, int& x, int& y) {
  const int w = inset.countries.width, h = inset.countries.height;
  x = (data::kMapWidth - w) / 2;
  // The max holds a tall picture 11 rows below the map's top, so that the title bar still fits
  // above it.
  y = data::kMapTop + kTitle + 1 + std::max(0, (data::kMapHeight - h - kTitle - 4) / 2);
}

void LightCountry(int k, int colour) {
  const data::State& d = data::state();
  const data::CountryRaster& r = d.countryMap.world;
  toolkit::MouseHide();
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x)
      if (r.At(x, y) == k) platform::DrawPoint(colour, x, y + data::kMapTop);
  // mapPositions holds screen rows, so kMapTop is not added as it is for the raster's rows above.
  if (k >= 1 && k <= data::kCountries) platform::DrawCircle(colour, d.mapPositions[k][1], d.mapPositions[k][2], 3);
  toolkit::MouseShow();
}

int PickCountry(const PickRequest& request) {
  const data::State& d = data::state();
  const data::CountryMap& map = d.countryMap;
  toolkit::MouseHide();
  platform::Image panel, mapArea;
  platform::BlockGet(0, 0, 319, 60, panel);
  platform::BlockGet(0, data::kMapTop, 319, 199, mapArea);
  DrawPanel(request.prompt);
  DrawFrames(map);
  toolkit::MouseShow();
  toolkit::KeyFlush();

  Cursor cursor;
  cursor.top = data::kMapTop;
  const int k = request.cursorCountry;
  cursor.x = k >= 1 && k <= data::kCountries ? d.mapPositions[k][1] : 160;
  cursor.y = k >= 1 && k <= data::kCountries ? d.mapPositions[k][2] : data::kMapTop + data::kMapHeight / 2;
  cursor.x = std::clamp(cursor.x, kCursorArm, 319 - kCursorArm);
  cursor.y = std::clamp(cursor.y, data::kMapTop + kCursorArm, 199 - kCursorArm);

  Press press;
  int mx = 0, my = 0;
  press.Poll(mx, my);  // a button still held from the screen before is no press
  int result = -1;
  // A press handed on from above the map is dropped, like one on the panel in the loop below.
  bool handed = request.pressX >= 0 && request.pressY >= data::kMapTop;
  if (handed) press.down = true;  // the press handed on is still held
  for (;;) {
    const std::string key = handed ? std::string() : toolkit::KeyNext();
    int px = 0, py = 0;
    bool fromKeyboard = false;
    if (handed) {
      px = request.pressX, py = request.pressY, handed = false;
    } else if (press.Poll(px, py)) {
      if (py < data::kMapTop) continue;
    } else if (key == toolkit::kKeyEnter || key == toolkit::kKeySpace) {
      px = cursor.x, py = cursor.y, fromKeyboard = true;
    } else if (key == toolkit::kKeyEsc && request.escapes) {
      break;
    } else {
      if (!cursor.Move(key)) continue;
      continue;
    }
    const int x = px, y = py - data::kMapTop;
    const int inset = InsetAt(map, x, y);
    if (inset < 0) {
      result = CountryAt(map.world, x, y, true);
      break;
    }
    // The cross must be gone before RunInset saves the screen. The copy lets the inset start at
    // the press without moving the map's own cursor.
    cursor.Hide();
    Cursor at = cursor;
    at.x = px, at.y = py;
    const int picked = RunInset(map.insets[static_cast<size_t>(inset)], at, fromKeyboard);
    if (fromKeyboard) cursor.Show();
    press.down = true;  // the press that closed the inset is not one here
    if (picked >= 0) {
      result = picked;
      break;
    }
  }
  cursor.Hide();
  toolkit::MouseHide();
  platform::BlockPut(0, 0, panel);
  platform::BlockPut(0, data::kMapTop, mapArea);
  toolkit::MouseShow();
  toolkit::KeyFlush();
  return result;
}

}  // namespace travel

/*
 * Draws bevels, panels and number fields straight to the screen and prepares the fixed-width texts
 * that go in them. Panels and fields paint their ground and text first and finish with the bevel.
 * Captions are split into text and hot position, centred, and then given their mark back.
 */
#include "toolkit/frames.h"

#include <algorithm>

#include "platform/kit/kit.h"
#include "platform/platform.h"
#include "toolkit/colours.h"
#include "toolkit/input.h"

namespace toolkit {

std::string Trim(const std::string& text) {
  const size_t a = text.find_first_not_of(' ');
  // An empty or all-blank text ends here, since substr would throw with npos as its start.
  if (a == std::string::npos) return "";
  const size_t b = text.find_last_not_of(' ');
  return text.substr(a, b - a + 1);
}

std::string FitText(const std::string& text, int width) {
  // A negative width counts as 0 and gives an empty text; cast directly it would become a huge
  // size.
  const size_t w = static_cast<size_t>(std::max(width, 0));
  if (text.size() >= w) return text.substr(0, w);
  return text + std::string(w - text.size(), ' ');
}

std::string RightAlign(const std::string& text, int width) {
  const size_t w = static_cast<size_t>(std::max(width, 0));
  if (text.size() >= w) return text.substr(0, w);
  return std::string(w - text.size(), ' ') + text;
}

void Bevel(int x1, int y1, int x2, int y2, Edge style) {
  int light = 0, dark = 0;
  if (style == Edge::kRaised || style == Edge::kRaisedFace) {
    light = colour::kWhite;
    dark = colour::kDarkGrey;
  } else if (style == Edge::kSunken || style == Edge::kPressed) {
    light = colour::kDarkGrey;  // top and left
    dark = colour::kWhite;      // bottom and right
  }
  MouseHide();
  // The fill needs at least one pixel inside the outline: with x2 - x1 = 2 it is the single column
  // x1 + 1.
  if (style == Edge::kRaisedFace && x2 - x1 >= 2 && y2 - y1 >= 2)
    platform::DrawFilledBox(colour::kGrey, x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  platform::DrawLine(light, x1, y1, x2, y1);
  platform::DrawLine(dark, x1, y2, x2, y2);
  platform::DrawLine(light, x1, y1, x1, y2);
  platform::DrawLine(dark, x2, y1, x2, y2);
  // The corner points come last because the lines above also run through them.
  platform::DrawPoint(colour::kBevelCorner, x1, y2);
  platform::DrawPoint(colour::kBevelCorner, x2, y1);
  MouseShow();
}

void EtchedFrame(int x1, int y1, int x2, int y2) {
  MouseHide();
  // Of this box only the corners (x2, y1) and (x1, y2) stay visible; the next two boxes cover the
  // rest.
  platform::DrawBox(colour::kDarkGrey, x1, y1, x2, y2);
  platform::DrawBox(colour::kDarkGrey, x1, y1, x2 - 1, y2 - 1);
  platform::DrawBox(colour::kWhite, x1 + 1, y1 + 1, x2, y2);
  MouseShow();
}

void LabelPanel(int x1, int y1, int x2, int y2, const std::string& text) {
  const int length = static_cast<int>(text.size());
  const int dx = platform::RoundHalfEven((x2 - 6 * length - x1) / 2.0);
  const int dy = platform::RoundHalfEven((y2 - y1 - 10) / 2.0);
  platform::DrawFilledBox(colour::kLabelFace, x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  platform::DrawText(colour::kLabelText, colour::kLabelFace, text, x1 + dx, y1 + dy);
  Bevel(x1, y1, x2, y2, Edge::kSunken);
}

namespace {

void NumberField(int x, int y, int digits, int value, int foreground, int background) {
  MouseHide();
  // With digits = 3 the outline runs from x to x + 21 and the fill from x + 1 to x + 20; the 18
  // pixels of text start at x + 2, leaving a blank column on either side.
  platform::DrawFilledBox(background, x + 1, y + 1, x + 6 * digits + 2, y + 8);
  platform::DrawText(foreground, background, RightAlign(std::to_string(value), digits), x + 2, y);
  MouseShow();
  Bevel(x, y, x + 6 * digits + 3, y + 9, Edge::kSunken);
}

}  // namespace

void NumberBoxLit(int x, int y, int digits, int value) {
  NumberField(x, y, digits, value, colour::kWhite, colour::kBlue);
}

void NumberBox(int x, int y, int digits, int value) {
  NumberField(x, y, digits, value, colour::kBlack, colour::kGrey);
}

std::string CentreText(const std::string& text, int width) {
  const std::string t = Trim(text);
  const int length = static_cast<int>(t.size());
  if (length > width) return FitText(t, width);
  // "ab" in width 5 gets n = 1, so the result is 4 characters long.
  const int n = platform::Floor((width - length) / 2.0);
  return std::string(static_cast<size_t>(n), ' ') + t + std::string(static_cast<size_t>(n), ' ');
}

Caption ReadCaption(const std::string& marked) {
  Caption c;
  for (size_t i = 0; i < marked.size(); ++i) {
    // A "&" at the very end marks nothing and stays as text. "A&&B&C" gives the text "A&BC" with
    // hot = 3.
    if (marked[i] == '&' && i + 1 < marked.size()) {
      ++i;
      if (marked[i] != '&' && c.hot == std::string::npos) c.hot = c.text.size();
    }
    c.text += marked[i];
  }
  return c;
}

std::string CentreCaption(const std::string& marked, int width) {
  const Caption c = ReadCaption(marked);
  const std::string centred = CentreText(c.text, width);
  if (c.hot == std::string::npos) return centred;
  const size_t hot = centred.find_first_not_of(' ') + c.hot;
  // A caption cut to width can lose its hot letter, and is then returned without a mark.
  if (hot >= centred.size()) return centred;
  return centred.substr(0, hot) + "&" + centred.substr(hot);
}

}  // namespace toolkit

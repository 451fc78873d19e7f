// The tick box of the categories and continents: several can be on at
// once, so they are square boxes with a tick, not round radio buttons.
#include <array>

#include "options/options_screen.h"
#include "platform/kit/kit.h"
#include "toolkit/click_sound.h"
#include "toolkit/colours.h"
#include "toolkit/frames.h"
#include "toolkit/input.h"
#include "toolkit/screen.h"

namespace options {

namespace colour = toolkit::colour;

namespace {

constexpr std::array<int, 1> kToggleTone{500};
constexpr int kListGroup = 4;

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The inside of the 9 x 9 box, with a tick two pixels thick when on.
void DrawMark(int x, int y, bool on) {
  toolkit::MouseHide();
  platform::DrawFilledBox(colour::kWhite, x + 1, y + 1, x + 7, y + 7);
  if (on) {
    for (int dy : {0, -1}) {
      platform::DrawLine(colour::kBlack, x + 2, y + 5 + dy, x + 3, y + 6 + dy);
      platform::DrawLine(colour::kBlack, x + 3, y + 6 + dy, x + 6, y + 3 + dy);
    }
  }
  toolkit::MouseShow();
}

}  // namespace

bool OptionToggle(int x, int y, const std::string& marked, bool on, const std::string& sound) {
  const toolkit::Caption caption = toolkit::ReadCaption(marked);
  const std::string& label = caption.text;
  const int hotPosition = caption.hot == std::string::npos ? 0 : static_cast<int>(caption.hot) + 1;
  const bool hasHot = hotPosition >= 1 && hotPosition <= static_cast<int>(label.size());
  if (!toolkit::ScreenDrawn()) {
    toolkit::MouseHide();
    platform::DrawBox(colour::kBlack, x, y, x + 8, y + 8);
    platform::DrawText(colour::kBlack, colour::kGrey, label, x + 10, y);
    if (hasHot)
      platform::DrawText(colour::kBlue, colour::kGrey, label.substr(hotPosition - 1, 1), x + 6 * hotPosition + 4, y);
    toolkit::MouseShow();
    DrawMark(x, y, on);
  }

  const int right = x + 6 * static_cast<int>(label.size()) + 10;
  int mx = 0, my = 0, left = 0, rightButton = 0;
  auto inside = [&] { return mx >= x && mx <= right && my >= y && my <= y + 10; };
  toolkit::MouseRead(mx, my, left, rightButton);
  const std::string key = toolkit::KeyPeek();
  // While the origin list has the keyboard a letter is the list's: it jumps
  // there and never switches an option.
  const bool hotKey =
      hasHot && toolkit::ActiveGroup() != kListGroup && key == std::string(1, Upper(label[hotPosition - 1]));
  if (!hotKey && !(left == 1 && inside())) return on;

  toolkit::PlayClickSound(sound, kToggleTone);
  const bool old = on;
  on = !on;
  DrawMark(x, y, on);
  // A press dragged off the switch puts it back as it was.
  for (;;) {
    toolkit::MouseRead(mx, my, left, rightButton);
    if (left != 1) break;
    if (!inside()) {
      on = old;
      break;
    }
  }
  DrawMark(x, y, on);
  toolkit::KeyFlush();
  return on;
}

}  // namespace options

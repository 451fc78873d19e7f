#include "toolkit/text_field.h"

#include <algorithm>

#include "platform/files/cp850.h"
#include "platform/kit/kit.h"
#include "toolkit/colours.h"
#include "toolkit/frames.h"
#include "toolkit/input.h"
#include "toolkit/keys.h"
#include "toolkit/screen.h"
#include "toolkit/screen_keyboard.h"

namespace toolkit {
namespace {

// The cursor blinks by polls of the keyboard: visible from poll 1000,
// hidden from poll 2000. Polls are paced to the retrace, so a period lasts
// about 0.3 s (the loop says so: its retraces are never slept through).
constexpr int kBlinkOn = 1000;
constexpr int kBlinkOff = 2000;

}  // namespace

std::string TextField(int x, int y, int width, bool& active, FieldKind kind, const std::string& initial) {
  if (!ScreenDrawn()) active = false;
  const int w = std::max(width, 0);
  Bevel(x, y, x + 6 * w + 6, y + 11, Edge::kSunken);
  const int tx = x + 3, ty = y + 1;
  MouseHide();
  platform::DrawFilledBox(colour::kGrey, tx, ty, x + 6 * w + 3, y + 10);
  std::string t;
  if (active) {
    const size_t limit = static_cast<size_t>(w);
    // The on-screen keyboard comes at once on a touch screen, and with a
    // click or tap on the field itself; a press anywhere else ends the
    // field with what it holds, and goes on to what was pressed.
    ScreenKeyboard keyboard(y, kind == FieldKind::kDigits ? ScreenKeyboard::kDigits : ScreenKeyboard::kLetters);
    t = initial.substr(0, limit);
    if (!t.empty()) platform::DrawText(colour::kBlack, colour::kGrey, t, tx, ty);
    if (platform::TouchPointer()) keyboard.Show();
    auto inField = [&](int mx, int my) { return mx > x && mx <= x + 6 * w + 7 && my > y && my <= y + 12; };
    int mx = 0, my = 0, left = 0, right = 0;
    MouseSeen(mx, my, left, right);
    bool wasDown = left != 0;  // a press that opened the field is not one on it
    int held = -1;             // the on-screen key under a press
    MouseShow();
    int c = 0;
    for (;;) {
      ++c;
      platform::PollsKeepTime();
      std::string key = KeyNext();
      MouseSeen(mx, my, left, right);
      if (left && !wasDown) {
        if (inField(mx, my)) {
          keyboard.Shown() ? keyboard.Hide() : keyboard.Show();
        } else if (keyboard.Contains(mx, my)) {
          held = keyboard.KeyAt(mx, my);
          keyboard.DrawKey(held, true);
        } else {
          MouseHide();
          break;
        }
      } else if (!left && wasDown && held >= 0) {
        keyboard.DrawKey(held, false);
        if (keyboard.KeyAt(mx, my) == held) key = keyboard.Typed(held);
        held = -1;
      }
      wasDown = left != 0;
      const int cursorX = tx + 6 * static_cast<int>(t.size());
      MouseHide();
      if (key == kKeyEnter) {
        if (t.size() < limit) platform::DrawText(colour::kBlack, colour::kGrey, " ", cursorX, ty);
        break;
      }
      if (key == kKeyBackspace && !t.empty()) {
        t.pop_back();
        platform::DrawFilledBox(colour::kGrey, tx, ty, x + 6 * w + 3, y + 10);
        platform::DrawText(colour::kBlack, colour::kGrey, t + "_", tx, ty);
      } else if (key.size() == 1 && kind == FieldKind::kDigits && key[0] >= '0' && key[0] <= '9' && t.size() < limit) {
        t += key[0];
        platform::DrawText(colour::kBlack, colour::kGrey, t, tx, ty);
      } else if (key.size() == 1 && kind == FieldKind::kName && platform::NameCapital(static_cast<uint8_t>(key[0])) &&
                 t.size() < limit) {
        // Names are kept in capitals, Spanish letters included (BEGOÑA).
        t += static_cast<char>(platform::NameCapital(static_cast<uint8_t>(key[0])));
        platform::DrawText(colour::kBlack, colour::kGrey, t, tx, ty);
      }
      if (t.size() < limit) {
        const int end = tx + 6 * static_cast<int>(t.size());
        if (c == kBlinkOn) platform::DrawText(colour::kBlack, colour::kGrey, "_", end, ty);
        if (c == kBlinkOff) {
          platform::DrawText(colour::kBlack, colour::kGrey, " ", end, ty);
          c = 0;
        }
      } else {
        c = 0;
      }
      MouseShow();
    }
    // Ended by a press elsewhere: the cursor goes, the text stays.
    if (t.size() < limit) platform::DrawText(colour::kBlack, colour::kGrey, " ", tx + 6 * static_cast<int>(t.size()), ty);
    keyboard.Hide();
  }
  MouseShow();
  KeyFlush();
  return t;
}

}  // namespace toolkit

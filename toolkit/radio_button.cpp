/*
 * Draws one option of a set in the drawing pass, and in each pass checks for a press on it or its
 * hot letter. The set's options share two arrays: chosen holds the flags, record the current
 * option and the place of its box. That lets a newly chosen button clear the dot of another one
 * without knowing anything else about it.
 */
#include "toolkit/radio_button.h"

#include <cctype>

#include "platform/kit/kit.h"
#include "platform/platform.h"
#include "toolkit/click_sound.h"
#include "toolkit/colours.h"
#include "toolkit/frames.h"
#include "toolkit/input.h"
#include "toolkit/screen.h"

namespace toolkit {
namespace {

// A round button, so a choice of one reads apart from the square tick
// boxes of the options screen: a white disc in a black ring, the dot red.
void ClearBox(int x, int y) { platform::DrawFilledCircle(colour::kWhite, x + 4, y + 4, 3); }
// Radius 2 lies within the radius 3 that ClearBox fills, so ClearBox removes the dot and leaves
// the black ring at radius 4 alone.
void DrawDot(int x, int y) { platform::DrawFilledCircle(colour::kRed, x + 4, y + 4, 2); }

// An index outside the array reads as 0, which for record[1] means that nothing was chosen before.
int At(std::span<int> a, int i) { return i >= 0 && static_cast<size_t>(i) < a.size() ? a[static_cast<size_t>(i)] : 0; }
void Set(std::span<int> a, int i, int v) {
  if (i >= 0 && static_cast<size_t>(i) < a.size()) a[static_cast<size_t>(i)] = v;
}

}  // namespace

void RadioButton(int x, int y, const std::string& marked, int index, std::span<int> chosen, std::span<int> record,
                 const std::string& sound, int touchMargin) {
  const Caption c = ReadCaption(marked);
  const std::string& caption = c.text;
  // Counted from 1, with 0 for no hot letter. A letter at index 4 gives 5, and is drawn over the
  // caption at x + 34, which is x + 10 plus four characters of 6 pixels.
  const int hotPosition = c.hot == std::string::npos ? 0 : static_cast<int>(c.hot) + 1;
  std::string hot;  // never equals a key text when there is no hot letter
  if (hotPosition >= 1 && static_cast<size_t>(hotPosition) <= caption.size())
    hot = std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(caption[hotPosition - 1]))));
  int mx = 0, my = 0, left = 0, right = 0;
  MouseRead(mx, my, left, right);

  if (!ScreenDrawn()) {
    MouseHide();
    platform::DrawFilledCircle(colour::kWhite, x + 4, y + 4, 4);
    platform::DrawCircle(colour::kBlack, x + 4, y + 4, 4);
    ClearBox(x, y);
    platform::DrawText(colour::kBlack, colour::kGrey, caption, x + 10, y);
    if (!hot.empty())
      platform::DrawText(colour::kBlue, colour::kGrey, caption.substr(hotPosition - 1, 1), x + 6 * hotPosition + 4, y);
    if (At(chosen, index) == 1) {
      DrawDot(x, y);
      Set(record, 1, index);
      Set(record, 2, x);
      Set(record, 3, y);
    }
    MouseShow();
  }

  const std::string key = KeyPeek();
  const int length = static_cast<int>(caption.size());
  const int margin = platform::TouchPointer() ? touchMargin : 0;
  // Reads mx and my afresh at each call, so the wait loop below can reuse it. A margin of 3 makes
  // the 11 rows 17.
  auto inArea = [&] { return mx >= x && mx <= x + 6 * length + 10 && my >= y - margin && my <= y + 10 + margin; };
  if (!((inArea() && left == 1) || key == hot)) return;

  PlayClickSound(sound, RadioTones());
  // The previous choice's box is cleared only when there was one.
  const int previous = At(record, 1);
  const bool other = previous >= 1 && previous != index;
  MouseHide();
  ClearBox(x, y);
  DrawDot(x, y);
  if (other) ClearBox(At(record, 2), At(record, 3));
  MouseShow();
  // The choice already stands at the press: leaving the area only ends the wait and cancels
  // nothing.
  while (left == 1) {
    MouseRead(mx, my, left, right);
    if (!inArea()) break;
  }
  MouseHide();
  ClearBox(x, y);
  DrawDot(x, y);
  // Cleared before the new flag is set, so choosing the current option again leaves it at 1.
  Set(chosen, previous, 0);
  Set(chosen, index, 1);
  if (other) ClearBox(At(record, 2), At(record, 3));
  // Written only now, since the old box's place was read from record just above.
  Set(record, 1, index);
  Set(record, 2, x);
  Set(record, 3, y);
  KeyFlush();
  MouseShow();
}

}  // namespace toolkit

/*
 * Lays out, draws and hit-tests an on-screen keyboard: character keys eleven to a row, then a last
 * row with erase and OK. Place gives the rectangle that both DrawKey and KeyAt use, so what is
 * drawn and what is hit agree. Show saves the picture underneath and Hide puts it back. Typed
 * turns a key's index into a key text.
 */
#include "toolkit/screen_keyboard.h"

#include "platform/texts.h"
#include "toolkit/colours.h"
#include "toolkit/frames.h"
#include "toolkit/input.h"
#include "toolkit/keys.h"

namespace toolkit {
namespace {

// The letters a name takes, in code page 850. A key is 26 x 22 pixels, so
// it stays a finger's size (24 CSS pixels) even on a phone held upright,
// where the picture is narrowest.
std::string Letters() {
  // 26 letters, Ñ and six accented ones make 33 keys, which fill three rows of 11.
  std::string l;
  for (char c = 'A'; c <= 'Z'; ++c) {
    l += c;
    if (c == 'N') l += '\xA5';  // Ñ
  }
  for (char c : {'\xB5', '\x90', '\xD6', '\xE0', '\xE9', '\x9A'}) l += c;  // Á É Í Ó Ú Ü
  return l;
}
constexpr int kPerRow = 11;
constexpr int kKeyW = 26, kKeyH = 22;
constexpr int kWidth = kPerRow * kKeyW + 4;
// Erase takes columns 0 to 4 and OK columns 6 to 10, which leaves column 5 empty.
constexpr int kWideKeys = 5;  // Borrar and OK are five letter keys wide

}  // namespace

const std::string ScreenKeyboard::kLetters = Letters();
const std::string ScreenKeyboard::kDigits = "1234567890";

// Rounds up: 33 keys give 3 rows and 10 digits give 1. The erase and OK row is not counted.
int ScreenKeyboard::Rows() const { return (static_cast<int>(keys_.size()) + kPerRow - 1) / kPerRow; }

// Rows reads keys_, so the class must declare keys_ before height_. 33 keys give a height of 4 *
// 22 + 4 = 92.
ScreenKeyboard::ScreenKeyboard(int fieldY, const std::string& keys)
    : keys_(keys), height_((Rows() + 1) * kKeyH + 4), x1_((platform::kWidth - kWidth) / 2) {
  const int below = fieldY + 14;
  // Without room below the field, the keyboard goes above it and ends at row fieldY - 3.
  y1_ = below + height_ <= platform::kHeight ? below : fieldY - 2 - height_;
}

// Both corners are inclusive. Key 13 is in column 2 of row 1, so it spans x1_ + 54 to x1_ + 79 and
// y1_ + 24 to y1_ + 45.
ScreenKeyboard::KeyRect ScreenKeyboard::Place(int key) const {
  int col = key % kPerRow, row = key / kPerRow, span = 1;
  if (key == Erase() || key == Ok()) {
    row = Rows();
    col = key == Erase() ? 0 : kPerRow - kWideKeys;
    span = kWideKeys;
  }
  const int x = x1_ + 2 + col * kKeyW, y = y1_ + 2 + row * kKeyH;
  return {x, y, x + span * kKeyW - 1, y + kKeyH - 1};
}

std::string ScreenKeyboard::Caption(int key) const {
  if (key == Erase()) return platform::Text(platform::TextId::kKeyboardErase);
  if (key == Ok()) return platform::Text(platform::TextId::kKeyboardOk);
  return keys_.substr(static_cast<size_t>(key), 1);
}

void ScreenKeyboard::Show() {
  // A second save would take the keyboard itself for the background.
  if (shown_) return;
  // Set before the keys are drawn, as DrawKey does nothing while this is false.
  shown_ = true;
  MouseHide();
  platform::BlockGet(x1_, y1_, x1_ + kWidth - 1, y1_ + height_ - 1, under_);
  platform::DrawFilledBox(colour::kGrey, x1_, y1_, x1_ + kWidth - 1, y1_ + height_ - 1);
  Bevel(x1_, y1_, x1_ + kWidth - 1, y1_ + height_ - 1, Edge::kRaised);
  for (int k = 0; k <= Ok(); ++k) DrawKey(k, false);
  MouseShow();
}

void ScreenKeyboard::Hide() {
  if (!shown_) return;
  shown_ = false;
  MouseHide();
  platform::BlockPut(x1_, y1_, under_);
  MouseShow();
}

bool ScreenKeyboard::Contains(int mx, int my) const {
  // Pointer positions are taken as one higher than drawing coordinates, here and in KeyAt.
  const int x = mx - 1, y = my - 1;
  return shown_ && x >= x1_ && x < x1_ + kWidth && y >= y1_ && y < y1_ + height_;
}

int ScreenKeyboard::KeyAt(int mx, int my) const {
  if (!Contains(mx, my)) return -1;
  const int x = mx - 1, y = my - 1;
  for (int k = 0; k <= Ok(); ++k) {
    const KeyRect r = Place(k);
    if (x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2) return k;
  }
  // The border and the gap between erase and OK belong to no key.
  return -1;
}

void ScreenKeyboard::DrawKey(int key, bool down) const {
  if (!shown_ || key < 0 || key > Ok()) return;
  const KeyRect r = Place(key);
  const std::string caption = Caption(key);  // code page 850
  const int d = down ? 1 : 0;                // a pressed key's caption sinks a pixel
  MouseHide();
  platform::DrawFilledBox(colour::kGrey, r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1);
  Bevel(r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1, down ? Edge::kPressed : Edge::kRaised);
  const int tx = (r.x1 + r.x2 + 1 - 6 * static_cast<int>(caption.size())) / 2;
  platform::DrawText(colour::kBlack, colour::kGrey, caption, tx + d, (r.y1 + r.y2 + 1) / 2 - 4 + d);
  MouseShow();
}

std::string ScreenKeyboard::Typed(int key) const {
  // Erase and OK are handled first because they have no character in keys_. The -1 that KeyAt
  // gives for no key becomes kNoKey.
  if (key == Erase()) return kKeyBackspace;
  if (key == Ok()) return kKeyEnter;
  if (key < 0 || key > Ok()) return kNoKey;
  return keys_.substr(static_cast<size_t>(key), 1);
}

}  // namespace toolkit

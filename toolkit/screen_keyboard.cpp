#include "toolkit/screen_keyboard.h"

#include "platform/texts.h"
#include "toolkit/colours.h"
#include "toolkit/frames.h"
#include "toolkit/input.h"
#include "toolkit/keys.h"

namespace toolkit {
namespace {

// The letters a name takes, in code page 850, eleven keys a row. A key is
// 26 x 22 pixels, so it stays a finger's size (24 CSS pixels) even on a
// phone held upright, where the picture is narrowest.
std::string Letters() {
  std::string l;
  for (char c = 'A'; c <= 'Z'; ++c) {
    l += c;
    if (c == 'N') l += '\xA5';  // Ñ
  }
  for (char c : {'\xB5', '\x90', '\xD6', '\xE0', '\xE9', '\x9A'}) l += c;  // Á É Í Ó Ú Ü
  return l;
}
const std::string kLetters = Letters();
constexpr int kPerRow = 11;
constexpr int kKeyW = 26, kKeyH = 22;
constexpr int kWidth = kPerRow * kKeyW + 4, kHeight = 4 * kKeyH + 4;
const int kLetterKeys = static_cast<int>(kLetters.size());
const int kErase = kLetterKeys, kOk = kLetterKeys + 1;
constexpr int kWideKeys = 5;  // Borrar and OK are five letter keys wide

struct KeyRect {
  int x1, y1, x2, y2;
};

KeyRect Place(int x1, int y1, int key) {
  int col = key % kPerRow, row = key / kPerRow, span = 1;
  if (key == kErase || key == kOk) {
    row = 3;
    col = key == kErase ? 0 : kPerRow - kWideKeys;
    span = kWideKeys;
  }
  const int x = x1 + 2 + col * kKeyW, y = y1 + 2 + row * kKeyH;
  return {x, y, x + span * kKeyW - 1, y + kKeyH - 1};
}

std::string KeyCaption(int key) {
  if (key == kErase) return platform::Text(platform::TextId::kKeyboardErase);
  if (key == kOk) return platform::Text(platform::TextId::kKeyboardOk);
  return kLetters.substr(static_cast<size_t>(key), 1);
}

}  // namespace

ScreenKeyboard::ScreenKeyboard(int fieldY) : x1_((platform::kWidth - kWidth) / 2) {
  const int below = fieldY + 14;
  y1_ = below + kHeight <= platform::kHeight ? below : fieldY - 2 - kHeight;
}

void ScreenKeyboard::Show() {
  if (shown_) return;
  shown_ = true;
  MouseHide();
  platform::BlockGet(x1_, y1_, x1_ + kWidth - 1, y1_ + kHeight - 1, under_);
  platform::DrawFilledBox(colour::kGrey, x1_, y1_, x1_ + kWidth - 1, y1_ + kHeight - 1);
  Bevel(x1_, y1_, x1_ + kWidth - 1, y1_ + kHeight - 1, Edge::kRaised);
  for (int k = 0; k <= kOk; ++k) DrawKey(k, false);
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
  const int x = mx - 1, y = my - 1;
  return shown_ && x >= x1_ && x < x1_ + kWidth && y >= y1_ && y < y1_ + kHeight;
}

int ScreenKeyboard::KeyAt(int mx, int my) const {
  if (!Contains(mx, my)) return -1;
  const int x = mx - 1, y = my - 1;
  for (int k = 0; k <= kOk; ++k) {
    const KeyRect r = Place(x1_, y1_, k);
    if (x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2) return k;
  }
  return -1;
}

void ScreenKeyboard::DrawKey(int key, bool down) const {
  if (!shown_ || key < 0 || key > kOk) return;
  const KeyRect r = Place(x1_, y1_, key);
  const std::string caption = KeyCaption(key);  // code page 850
  const int d = down ? 1 : 0;                   // a pressed key's caption sinks a pixel
  MouseHide();
  platform::DrawFilledBox(colour::kGrey, r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1);
  Bevel(r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1, down ? Edge::kPressed : Edge::kRaised);
  const int tx = (r.x1 + r.x2 + 1 - 6 * static_cast<int>(caption.size())) / 2;
  platform::DrawText(colour::kBlack, colour::kGrey, caption, tx + d, (r.y1 + r.y2 + 1) / 2 - 4 + d);
  MouseShow();
}

std::string ScreenKeyboard::Typed(int key) {
  if (key == kErase) return kKeyBackspace;
  if (key == kOk) return kKeyEnter;
  if (key < 0 || key > kOk) return kNoKey;
  return kLetters.substr(static_cast<size_t>(key), 1);
}

}  // namespace toolkit

// The mouse and keyboard polls on top of the platform's pointer and key
// queue. The pending key follows the keyboard queue's first position: a
// peek empties the queue, so the first key typed after a peek or a flush
// lands in that position and later ones are stored behind it, where the
// next peek no longer looks.
#include "toolkit/input.h"

#include "platform/platform.h"

namespace toolkit {

const std::string kNoKey(2, '\0');

std::string ExtendedKey(unsigned char scan) { return std::string(1, '\0') + static_cast<char>(scan); }

namespace {

std::string KeyText(platform::Key k) {
  if (k.ch == 0 || k.ch == 224) return ExtendedKey(k.scan);
  char c = static_cast<char>(k.ch);
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return std::string(1, c);
}

// The first key typed since the queue was last emptied goes into the first
// position; call before anything reads or empties the queue.
void FillSlot(platform::State& s) {
  if (s.keySlotOpen && !s.keys.empty()) {
    s.keySlot = s.keys.front();
    s.keySlotOpen = false;
  }
}

}  // namespace

void MouseReset() {
  platform::State& s = platform::state();
  if (!s.mousePresent) return;
  // A reset hides the pointer, centres it and frees the whole screen.
  s.pointerLevel = -1;
  s.mouseX = platform::kWidth / 2;
  s.mouseY = platform::kHeight / 2;
  s.mouseLeft = s.mouseRight = false;
  platform::SetPointerArea(0, 0, platform::kWidth - 1, platform::kHeight - 1);
}

void MouseShow() {
  if (platform::state().mousePresent) platform::PointerShow();
}

void MouseHide() {
  if (platform::state().mousePresent) platform::PointerHide();
}

void MouseRead(int& x, int& y, int& left, int& right) {
  platform::Poll();
  const platform::State& s = platform::state();
  if (!s.mousePresent) {
    // No pointer: the buttons read up and the position is the caller's
    // values run through the driver's coordinate conversion.
    x = platform::RoundHalfEven(x / 2.0 + 1);
    y = y + 1;
    left = right = 0;
    return;
  }
  x = s.mouseX + 1;
  y = s.mouseY + 1;
  left = s.mouseLeft ? 1 : 0;
  right = s.mouseRight ? 1 : 0;
}

// The pointer's vertical limit is one row short of bottom, as the program
// has always set it: with (0, 0, 199, 319) the pointer reaches rows 0..198.
void MouseSetArea(int top, int left, int bottom, int right) {
  if (!platform::state().mousePresent) return;
  platform::SetPointerArea(left, top, right, bottom - 1);
}

std::string KeyPeek() {
  platform::Poll();
  platform::State& s = platform::state();
  FillSlot(s);
  s.keys.clear();
  s.keySlotOpen = true;
  return KeyText(s.keySlot);
}

void KeyFlush() {
  platform::State& s = platform::state();
  s.keys.clear();
  s.keySlot = platform::Key{};
  s.keySlotOpen = true;
}

std::string KeyNext() {
  platform::Poll();
  platform::State& s = platform::state();
  FillSlot(s);
  platform::Key k;
  if (!platform::PopKey(k)) return kNoKey;
  return KeyText(k);
}

}  // namespace toolkit

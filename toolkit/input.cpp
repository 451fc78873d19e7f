// The mouse and keyboard polls on top of the platform's pointer and key
// queue (platform.h says how the pending key follows the queue).
#include "toolkit/input.h"
#include "toolkit/state.h"

#include "platform/platform.h"
#include "platform/state.h"

namespace toolkit {

const std::string kNoKey(2, '\0');

std::string ExtendedKey(unsigned char scan) { return std::string(1, '\0') + static_cast<char>(scan); }

namespace {

std::string KeyText(platform::Key k) {
  // Only code 0 marks a key without a character: 224 is Ó in code page 850.
  if (k.ch == 0) return ExtendedKey(k.scan);
  char c = static_cast<char>(k.ch);
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return std::string(1, c);
}

}  // namespace

void MouseReset() { platform::ResetPointer(); }

void MouseShow() { platform::PointerShow(); }

void MouseHide() { platform::PointerHide(); }

void MouseRead(int& x, int& y, int& left, int& right) {
  platform::Poll();
  MouseSeen(x, y, left, right);
}

void MouseSeen(int& x, int& y, int& left, int& right) {
  const platform::State& s = platform::state();
  x = s.mouseX + 1;
  y = s.mouseY + 1;
  left = s.mouseLeft ? 1 : 0;
  right = s.mouseRight ? 1 : 0;
  PointerPress& p = state().press;
  if (left && !p.down) p.x = x, p.y = y;
  p.down = left != 0;
}

int MouseWheel() {
  platform::Poll();
  const int n = platform::state().wheel;
  platform::state().wheel = 0;
  return n;
}

void MousePressPoint(int& x, int& y) {
  x = state().press.x;
  y = state().press.y;
}

// The pointer's vertical limit is one row short of bottom: with
// (0, 0, 199, 319) the pointer reaches rows 0..198.
void MouseSetArea(int top, int left, int bottom, int right) {
  platform::SetPointerArea(left, top, right, bottom - 1);
}

std::string KeyPeek() {
  platform::Poll();
  return KeyText(platform::PeekKey());
}

void KeyFlush() { platform::FlushKeys(); }

std::string KeyNext() {
  platform::Poll();
  platform::Key k;
  if (!platform::NextKey(k)) return kNoKey;
  return KeyText(k);
}

}  // namespace toolkit

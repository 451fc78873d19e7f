#include "toolkit/focus.h"

#include "toolkit/keys.h"
#include "toolkit/screen.h"

namespace toolkit {

void ResetKind(GroupKind& k) {
  k.count = 0;
  k.focus = 1;
  k.latch = 1;
}

void CountMember(GroupKind& k, int group) {
  ++k.count;
  GroupRegister(group);
}

void WrapFocus(GroupKind& k) {
  if (k.focus > k.count) k.focus = 1;
  if (k.focus < 1) k.focus = k.count;
}

void ButtonFocusKeys(GroupKind& k, PendingKey& key) {
  if ((key.Is(kKeyUp) || key.Is(kKeyLeft)) && k.focus >= 1 && k.count > 1) {
    --k.focus;
    k.moved = true;
    key.Flush();
  } else if ((key.Is(kKeyDown) || key.Is(kKeyRight)) && k.count >= k.focus && k.count > 1) {
    ++k.focus;
    k.moved = true;
    key.Flush();
  }
  WrapFocus(k);
}

Latch TabLatch(GroupKind& k, PendingKey& key, int index) {
  if (k.latch == 0 && key.Is(kKeyTab) && index == k.focus) {
    TabCycle();
    key.Flush();
    k.latch = 1;
    return Latch::Tabbed;
  }
  if (k.latch == 1) {
    k.latch = 0;
    k.moved = true;
    key.Flush();
    return Latch::Arrived;
  }
  return Latch::None;
}

bool MarkFocus(GroupKind& k, int index, bool drawing) {
  const bool focused = index == k.focus && k.moved;
  if (!focused && !(drawing && index == 1)) return false;
  k.owner = index;
  if (index == k.focus) k.moved = false;
  return true;
}

}  // namespace toolkit

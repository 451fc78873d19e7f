/*
 * Numbers the members of a widget group, moves the focus among them and turns the pending key into
 * a look for the member being called. Drawing passes record each member's place, and later passes
 * look its number up there. A focus move raises a flag that stays up until the focused member's
 * own call takes the look.
 */
#include "toolkit/focus.h"

#include <algorithm>

#include "toolkit/keys.h"
#include "toolkit/screen.h"

namespace toolkit {

int MemberIndex(GroupKind& k, int x, int y, bool drawing) {
  const std::pair<int, int> place{x, y};
  if (drawing && k.pass != state().pass) {
    k.pass = state().pass;
    k.places.clear();
  }
  const auto found = std::find(k.places.begin(), k.places.end(), place);
  if (found != k.places.end()) return static_cast<int>(found - k.places.begin()) + 1;
  // A widget the drawing pass did not call counts after the others.
  if (drawing) k.places.push_back(place);
  // With three places stored, a new one gets 4 either way: a drawing pass has just added it,
  // another pass numbers it without storing it.
  return static_cast<int>(k.places.size()) + (drawing ? 0 : 1);
}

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
  // With three members, Down from 3 gives 4 and wraps to 1; Up from 1 gives 0 and wraps to 3.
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

Latch ButtonKeys(ButtonKind& k, int group, PendingKey& key, int index, bool drawing, Look& look) {
  Latch latch = Latch::None;
  if (ActiveGroup() == group) {
    // Zeroed while the keyboard is here, so the redraws without the ring start over each time it
    // leaves.
    k.unfocus = 0;
    ButtonFocusKeys(k, key);
    latch = TabLatch(k, key, index);
    if (latch == Latch::Tabbed) look = Look::kRedraw;
  } else if (k.unfocus <= k.count) {
    ++k.unfocus;
    look = Look::kRedraw;
  }
  if (MarkFocus(k, index, drawing)) look = Look::kFocusArrived;
  // Tested last, so activation wins over the other looks and sees the owner MarkFocus has just
  // set.
  if (ActiveGroup() == group && k.owner == index && (key.Is(kKeyEnter) || key.Is(kKeySpace))) look = Look::kActivated;
  return latch;
}

bool MarkFocus(GroupKind& k, int index, bool drawing) {
  const bool focused = index == k.focus && k.moved;
  if (!focused && !(drawing && index == 1)) return false;
  k.owner = index;
  if (index == k.focus) k.moved = false;
  return true;
}

}  // namespace toolkit

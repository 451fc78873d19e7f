/*
 * Keeps the drawing phase and the keyboard's group in the shared state; each drawing pass empties
 * the registry that TabCycle chooses from.
 */
#include "toolkit/screen.h"

#include <cstddef>

#include "toolkit/state.h"

namespace toolkit {

void SetScreenPhase(ScreenPhase phase) {
  State& s = state();
  if (phase == ScreenPhase::kDrawing) {
    s.drawn = false;
    ++s.pass;
    s.registry.fill(0);
  } else {
    s.drawn = true;
  }
}

bool ScreenDrawn() { return state().drawn; }

void SetFocusGroup(int group) {
  State& s = state();
  if (group == 0) {
    s.active = 0;
    s.current = 1;
  } else if (group >= 1 && group <= 4) {
    s.active = group;
    s.current = group;
  }
}

int ActiveGroup() { return state().active; }
int CurrentGroup() { return state().current; }

void GroupRegister(int group) {
  if (group >= 1 && group <= 4) state().registry[static_cast<size_t>(group)] = 1;
}

bool GroupHasMembers(int group) {
  if (group < 1 || group > 4) return false;
  return state().registry[static_cast<size_t>(group)] != 0;
}

void TabCycle() {
  int i = CurrentGroup();
  for (int n = 0; n < 4; ++n) {
    // Wraps from 4 to 1: from group 3 the order is 4, 1, 2, 3. The starting group comes last, and
    // with no group registered the focus stays unchanged.
    i = i % 4 + 1;
    if (GroupHasMembers(i)) {
      SetFocusGroup(i);
      return;
    }
  }
}

}  // namespace toolkit

// The focus-group bookkeeping grouped widgets share (inside the toolkit).
#pragma once
#include <string>

#include "toolkit/input.h"
#include "toolkit/state.h"

namespace toolkit {

// The pending key as one widget call sees it: read with KeyPeek, and gone
// once this call flushes it, so a key acts once.
struct PendingKey {
  std::string text = kNoKey;
  void Read() { text = KeyPeek(); }
  void Flush() {
    KeyFlush();
    text = kNoKey;
  }
  bool Is(const std::string& k) const { return text == k; }
};

// What a widget does in one pass: draws itself without the focus (in the
// drawing pass, or when the keyboard left its group), polls the pointer,
// takes the focus look, or acts as if clicked (its key, Enter or space).
enum class Look { kRedraw,
                  kIdle,
                  kFocusArrived,
                  kActivated };

// The member number of the widget at (x, y). The first member a drawing
// pass calls is 1 and the others follow in call order; later passes find a
// member by its place, so a pass that stops early or a widget left out of
// the screen changes no one's number.
int MemberIndex(GroupKind& k, int x, int y, bool drawing);
// Member 1's drawing pass starts the kind afresh.
void ResetKind(GroupKind& k);
// Every member counts itself and registers its group in the drawing pass.
void CountMember(GroupKind& k, int group);
// Out-of-range focus wraps: above the count to 1, below 1 to the count.
void WrapFocus(GroupKind& k);
// Up/left and down/right move the focus between buttons (more than one).
void ButtonFocusKeys(GroupKind& k, PendingKey& key);

enum class Latch { None,
                   Tabbed,
                   Arrived };
// Tab from the focused member runs the Tab cycle; the first call after the
// keyboard arrived marks the focus to be drawn.
Latch TabLatch(GroupKind& k, PendingKey& key, int index);
// Whether this member takes the focused look now: the focused member after
// a focus move, and member 1 in the drawing pass. It becomes the ring owner.
bool MarkFocus(GroupKind& k, int index, bool drawing);

// A push button's keys in one pass. With its group at the keyboard the
// arrows and Tab move the focus (a Tab away redraws the button); without,
// every button of the group redraws once without the ring. Then the focus
// look, or activation by Enter or the space bar on the ring owner. Returns
// the Tab latch (None without the keyboard).
Latch ButtonKeys(ButtonKind& k, int group, PendingKey& key, int index, bool drawing, Look& look);

}  // namespace toolkit

// A text button: a grey face with its caption, the hot letter in red, and a
// two-line focus ring (the ring colour inside, black outside) when it owns
// the focus.
#include <cctype>

#include "platform/kit/kit.h"
#include "toolkit/buttons.h"
#include "toolkit/click_sound.h"
#include "toolkit/colours.h"
#include "toolkit/focus.h"
#include "toolkit/frames.h"
#include "toolkit/keys.h"
#include "toolkit/list_box.h"
#include "toolkit/screen.h"

namespace toolkit {
namespace {

constexpr int kGroup = 1;

struct Layout {
  int left, top;  // absolute top-left
  std::string caption;
  int length;  // characters after the adjustment
  int indent;  // of the caption
  size_t hot;  // position of the hot letter, npos when none
};

Layout MakeLayout(int x, int y, const std::string& text, size_t hot) {
  const State& s = state();
  Layout l{x + s.window.x1, y + s.window.y1, text, 0, 0, hot < text.size() ? hot : std::string::npos};
  if (l.caption.size() % 2 == 0) {
    l.caption += ' ';
    l.indent = 4;
  }
  l.length = static_cast<int>(l.caption.size());
  return l;
}

// Inner ring of the ring record (relative to the window) in one colour, and
// the outer ring two pixels around it.
void DrawRecordRing(const RingRecord& r, int inner, int outer, bool withOuter) {
  const Rect& s = state().window;
  platform::DrawBox(inner, r.x1 + s.x1, r.y1 + s.y1, r.x2 + s.x1, r.y2 + s.y1);
  if (withOuter)
    platform::DrawBox(outer, r.x1 + s.x1 - 2, r.y1 + s.y1 - 2, r.x2 + s.x1 + 2, r.y2 + s.y1 + 2);
}

void DrawFace(const Layout& l, int d) {
  MouseHide();
  platform::DrawFilledBox(colour::kGrey, l.left, l.top, l.left + 6 * l.length + 5, l.top + 15);
  platform::DrawText(colour::kBlack, colour::kGrey, l.caption, l.left + l.indent + 3, l.top + d + 2);
  if (l.hot != std::string::npos)
    platform::DrawText(colour::kRed, colour::kGrey, l.caption.substr(l.hot, 1),
                       l.left + l.indent + 3 + 6 * static_cast<int>(l.hot), l.top + d + 2);
  platform::DrawBox(colour::kGrey, l.left, l.top, l.left + 6 * l.length + 6, l.top + 15);
  Bevel(l.left + 1, l.top + 1, l.left + 6 * l.length + 5, l.top + 14, d == 2 ? Edge::kPressed : Edge::kRaised);
  MouseShow();
  KeyFlush();
}

// The ring leaves its old place and shows on this button, which becomes the
// focused member and the one Enter and space act on.
void RingMove(ButtonKind& k, const RingRecord& own, int index) {
  MouseHide();
  DrawRecordRing(k.ring, colour::kGrey, colour::kGrey, true);
  DrawRecordRing(own, colour::kFocusRing, colour::kBlack, true);
  k.ring = own;
  k.focus = index;
  k.owner = index;
  MouseShow();
}

bool InHitArea(const Layout& l, int mx, int my) {
  return mx >= l.left && mx <= l.left + 6 * l.length + 5 && my >= l.top && my <= l.top + 15;
}

}  // namespace

void HideFocusRing() {
  MouseHide();
  DrawRecordRing(state().text.ring, colour::kGrey, colour::kGrey, true);
  MouseShow();
}

bool TextButton(int x, int y, const std::string& caption, const std::string& sound) {
  const Caption c = ReadCaption(caption);
  return TextButton(x, y, c.text, sound, HotKeys{c.hot != std::string::npos ? c.hot : c.text.find_first_not_of(' '), ""});
}

bool TextButton(int x, int y, const std::string& caption, const std::string& sound, const HotKeys& keys) {
  ButtonKind& k = state().text;
  const Layout l = MakeLayout(x, y, caption, keys.letter);
  const RingRecord own{x + 2, y + 2, x + 6 * l.length + 4, y + 13};
  const bool drawing = !ScreenDrawn();
  const int index = MemberIndex(k, x, y, drawing);
  std::string hot;  // never equals a key text when the caption is blank
  if (l.hot != std::string::npos)
    hot = std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(l.caption[l.hot]))));

  Look look = Look::kIdle;
  if (drawing && index == 1) {
    ResetKind(k);
    k.ring = own;
    k.hotLetters.clear();
  }
  int mx = 0, my = 0, left = 0, right = 0;
  MouseRead(mx, my, left, right);
  if (drawing) {
    look = Look::kRedraw;
    CountMember(k, kGroup);
    k.hotLetters += hot;
  }

  // The hot letter works whichever group has the keyboard, except a list
  // that takes typed letters: "V" typed there is for Venezuela.
  PendingKey key;
  key.Read();
  if (ButtonKeys(k, kGroup, key, index, drawing, look) == Latch::Arrived && !drawing)
    PlayClickSound(sound, ButtonTones());
  MouseRead(mx, my, left, right);
  if ((key.Is(hot) && !(IsLetter(hot) && ListTakesLetters())) || (!keys.also.empty() && key.Is(keys.also))) look = Look::kActivated;

  if (look == Look::kRedraw) {
    MouseHide();
    platform::DrawBox(colour::kGrey, l.left + 2, l.top + 2, l.left + 6 * l.length + 4, l.top + 13);
    platform::DrawBox(colour::kGrey, l.left, l.top, l.left + 6 * l.length + 6, l.top + 15);
    MouseShow();
  }

  if (look == Look::kActivated) {
    MouseHide();
    DrawRecordRing(k.ring, colour::kGrey, colour::kGrey, false);
    MouseShow();
    DrawFace(l, 2);
    PlayClickSound(sound, ButtonTones());
    platform::WaitRetrace(8);
    DrawFace(l, 1);
    if (!drawing && ActiveGroup() == kGroup) RingMove(k, own, index);
    return true;
  }

  if (drawing && (look == Look::kRedraw || look == Look::kFocusArrived)) DrawFace(l, 1);

  if (look == Look::kFocusArrived) {
    MouseHide();
    if (!(drawing && index == 1)) DrawRecordRing(k.ring, colour::kGrey, colour::kGrey, true);
    k.ring = own;
    if (!drawing || ActiveGroup() == kGroup) DrawRecordRing(own, colour::kFocusRing, colour::kBlack, true);
    MouseShow();
    KeyFlush();
  }

  bool result = false;
  int px = 0, py = 0;
  MousePressPoint(px, py);
  if (look == Look::kIdle && left == 1 && InHitArea(l, mx, my) && InHitArea(l, px, py)) {
    DrawFace(l, 2);
    result = true;
    PlayClickSound(sound, ButtonTones());
    if (IsVoiceSound(sound)) platform::WaitRetrace(8);
    while (left == 1) {
      MouseRead(mx, my, left, right);
      if (!InHitArea(l, mx, my)) {
        result = false;
        break;
      }
    }
    DrawFace(l, 1);
    if (!drawing && ActiveGroup() == kGroup) {
      if (!result) {
        MouseHide();
        DrawRecordRing(k.ring, colour::kFocusRing, colour::kBlack, true);
        MouseShow();
      } else {
        RingMove(k, own, index);
      }
    }
  }
  return result;
}

}  // namespace toolkit

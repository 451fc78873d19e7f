// A picture button: a Block image in a raised bevel, with a one-line focus
// ring in the ring colour when it owns the focus.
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

constexpr int kGroup = 2;

struct Layout {
  int left, top;      // absolute top-left
  int width, height;  // of the image
};

// The ring is drawn one pixel around the ring record.
void DrawRecordRing(const RingRecord& r, int ringColour) {
  const Rect& s = state().window;
  platform::DrawBox(ringColour, r.x1 + s.x1 - 1, r.y1 + s.y1 - 1, r.x2 + s.x1 + 1, r.y2 + s.y1 + 1);
}

// r: 1 raised, 0 pressed (the image one pixel lower).
void DrawFace(const Layout& l, const platform::Image& image, int r) {
  MouseHide();
  platform::DrawBox(colour::kGrey, l.left + 1, l.top + 1, l.left + l.width + 4, l.top + l.height + 4);
  platform::DrawBox(colour::kGrey, l.left + 2, l.top + 2, l.left + l.width + 3, l.top + l.height + 3);
  platform::BlockPut(l.left + 3, l.top + 4 - r, image);
  // Pressed, the image starts at row top + 4, so this line greys row top + 3, where the raised
  // image began. Raised, it falls on row top + 2, which the inner box has already made grey.
  platform::DrawLine(colour::kGrey, l.left + 2, l.top + 3 - r, l.left + l.width + 2, l.top + 3 - r);
  Bevel(l.left, l.top, l.left + l.width + 5, l.top + l.height + 5, r == 1 ? Edge::kRaised : Edge::kSunken);
  MouseShow();
  KeyFlush();
}

// The old ring is erased before the new one is drawn: when both belong to the same button, the
// other order would leave it grey.
void RingMove(ButtonKind& k, const RingRecord& own, int index) {
  MouseHide();
  DrawRecordRing(k.ring, colour::kGrey);
  DrawRecordRing(own, colour::kFocusRing);
  k.ring = own;
  k.focus = index;
  k.owner = index;
  MouseShow();
}

bool InHitArea(const Layout& l, int mx, int my) {
  return mx >= l.left && mx <= l.left + l.width + 5 && my >= l.top && my <= l.top + l.height + 5;
}

}  // namespace

bool PictureButton(const platform::Image& image, int x, int y, const std::string& hotKey,
                   const std::string& sound) {
  ButtonKind& k = state().picture;
  const Layout l{x + state().window.x1, y + state().window.y1, platform::ImageWidth(image),
                 platform::ImageHeight(image)};
  // Relative to the window, like every ring record. With x = 10 and an image 20 wide, the record
  // runs from 12 to 33 and the ring from 11 to 34, just inside the bevel at 10 to 35.
  const RingRecord own{x + 2, y + 2, x + l.width + 3, y + l.height + 3};
  const bool drawing = !ScreenDrawn();
  const int index = MemberIndex(k, x, y, drawing);

  Look look = Look::kIdle;
  PendingKey key;
  key.Read();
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
    if (hotKey.size() == 1 && std::isalpha(static_cast<unsigned char>(hotKey[0])))
      k.hotLetters += static_cast<char>(std::toupper(static_cast<unsigned char>(hotKey[0])));
  }

  ButtonKeys(k, kGroup, key, index, drawing, look);
  MouseRead(mx, my, left, right);
  // A hot letter gives way while a list with letterJump has the keyboard; a hot key that is not a
  // letter still works then.
  if (!hotKey.empty() && key.Is(hotKey) && !(IsLetter(key.text) && ListTakesLetters())) look = Look::kActivated;

  if (look == Look::kRedraw) DrawFace(l, image, 1);

  if (look == Look::kActivated) {
    DrawFace(l, image, 0);
    PlayClickSound(sound, ButtonTones());
    platform::WaitRetrace(8);
    DrawFace(l, image, 1);
    if (!drawing && ActiveGroup() == kGroup) RingMove(k, own, index);
    return true;
  }

  // The face comes before the ring below, because its grey boxes cover the pixels the ring is
  // drawn on.
  if (drawing && (look == Look::kRedraw || look == Look::kFocusArrived)) DrawFace(l, image, 1);

  if (look == Look::kFocusArrived) {
    MouseHide();
    // For the first button of a drawing pass k.ring was set to its own record above, so there is
    // no earlier ring to erase.
    if (!(drawing && index == 1)) DrawRecordRing(k.ring, colour::kGrey);
    k.ring = own;
    if (!drawing || ActiveGroup() == kGroup) DrawRecordRing(own, colour::kFocusRing);
    MouseShow();
    KeyFlush();
  }

  bool result = false;
  if (look == Look::kIdle && left == 1 && InHitArea(l, mx, my)) {
    DrawFace(l, image, 0);
    result = true;
    PlayClickSound(sound, ButtonTones());
    while (left == 1) {
      MouseRead(mx, my, left, right);
      // Leaving the button with the mouse held cancels the click for good, as the loop ends there.
      // The sound has already played at the press.
      if (!InHitArea(l, mx, my)) {
        result = false;
        break;
      }
    }
    platform::WaitRetrace(8);
    DrawFace(l, image, 1);
    if (!drawing && ActiveGroup() == kGroup) {
      MouseHide();
      // After a cancelled click the focus stays where it was. If this button holds it, DrawFace
      // has just painted over its ring, so the ring is drawn again.
      if (!result) DrawRecordRing(k.ring, colour::kFocusRing);
      MouseShow();
      if (result) RingMove(k, own, index);
    }
  }
  return result;
}

}  // namespace toolkit

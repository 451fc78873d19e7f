#include "toolkit/message_window.h"

#include "toolkit/buttons.h"
#include "toolkit/input.h"
#include "toolkit/keys.h"
#include "toolkit/screen.h"
#include "toolkit/window.h"

namespace toolkit {

int MessageWindow(const Message& m, platform::Image& background, platform::Image& windowBlock) {
  const ScreenGuard under;
  SetFocusGroup(1);
  BeginDrawingPass();
  for (;;) {
    if (WindowFrame(m.rect.x1, m.rect.y1, m.rect.x2, m.rect.y2, m.title, background, windowBlock)) return 0;
    // A window without buttons closes with Enter and space as with Esc: a
    // player who reads it and presses the key everything else takes is done.
    if (m.buttons.empty() && (KeyPeek() == kKeyEnter || KeyPeek() == kKeySpace)) {
      CloseBox(background, true);
      return 0;
    }
    for (size_t i = 0; i < m.buttons.size(); ++i) {
      const MessageButton& b = m.buttons[i];
      if (TextButton(b.x, b.y, b.caption, b.sound)) {
        CloseBox(background, true);
        return static_cast<int>(i) + 1;
      }
    }
    if (!ScreenDrawn()) {
      for (const MessageLine& l : m.lines) WindowTextLine(l.text, l.offset);
      EndDrawingPass();
    }
  }
}

ScreenGuard::ScreenGuard() : saved_(state()) {
  platform::GetClipWindow(clip_.x1, clip_.y1, clip_.x2, clip_.y2);
}

ScreenGuard::~ScreenGuard() {
  // The pointer press is carried across the restore, so the outer screen goes on with the latest
  // press and not the one saved before.
  const PointerPress press = state().press;
  state() = saved_;
  state().press = press;
  platform::SetClipWindow(clip_.x1, clip_.y1, clip_.x2, clip_.y2);
}

}  // namespace toolkit

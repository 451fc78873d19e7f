// Windows as a user meets them: opened over a screen, dragged by the title
// bar, closed with the close box or Esc, the screen under them put back.
#include <gtest/gtest.h>

#include <vector>

#include "platform/kit.h"
#include "support/screen_fixture.h"
#include "toolkit/buttons.h"
#include "toolkit/frames.h"
#include "toolkit/input.h"
#include "toolkit/screen.h"
#include "toolkit/state.h"
#include "toolkit/window.h"

namespace {

using testkit::Frame;
using testkit::Script;
using testkit::ScreenTest;

class Window : public ScreenTest {
 protected:
  // Something to see under the window: stripes of colours 40..49.
  void PaintGround() {
    for (int y = 0; y < platform::kHeight; ++y)
      platform::DrawLine(1, 40 + y % 10, 0, y, platform::kWidth - 1, y);
  }
  // One pass of a message window with an "Ok" button; true when done.
  bool Pass() {
    if (toolkit::WindowFrame(x1, y1, x2, y2, "Mensaje", background, block, participant, status) == 1) {
      closed = true;
      return true;
    }
    if (toolkit::TextButton(20, 30, "Ok", 1, "") == 1) {
      ++ok;
      return true;
    }
    return false;
  }

  int x1 = 60, y1 = 40, x2 = 200, y2 = 120;
  platform::Image background, block;
  int participant = 0;
  std::vector<int> status{0, 0, 0, 0, 0};
  bool closed = false;
  int ok = 0;
};

TEST_F(Window, RectangleIsStoredAndReadByName) {
  EXPECT_EQ(toolkit::WindowRect(1, 2, 3, 4, ""), 0);
  EXPECT_EQ(toolkit::WindowRect(0, 0, 0, 0, "X1"), 1);
  EXPECT_EQ(toolkit::WindowRect(0, 0, 0, 0, "Y1"), 2);
  EXPECT_EQ(toolkit::WindowRect(0, 0, 0, 0, "X2"), 3);
  EXPECT_EQ(toolkit::WindowRect(0, 0, 0, 0, "Y2"), 4);
  EXPECT_EQ(toolkit::WindowRect(9, 9, 9, 9, "x1"), 0);
  EXPECT_EQ(toolkit::WindowRect(9, 9, 9, 9, "Z"), 0);
  EXPECT_EQ(toolkit::WindowRect(0, 0, 0, 0, "Y2"), 4);  // a named read stores nothing
  toolkit::ClearWindowRect();
  EXPECT_EQ(toolkit::WindowRect(0, 0, 0, 0, "X2"), 0);
}

TEST_F(Window, DrawnWithTitleCloseBoxAndButton) {
  PaintGround();
  toolkit::SetFocusGroup(1);
  Script s = NewScript();
  s.Wait(2);
  Play(s);
  RunPasses([&] { return Pass(); });
  EXPECT_EQ(Pixel(x1 + 2, y1 + 2), 152);  // title bar
  EXPECT_EQ(Pixel(x2 - 2, y1 + 11), 152);
  EXPECT_EQ(Pixel(x1 + 1, y1 + 12), 7);   // face
  EXPECT_EQ(Pixel(x1 + 2, y1 + 13), 8);   // sunken client frame
  EXPECT_EQ(Pixel(x2 - 8, y1 + 5), 0);    // the cross
  EXPECT_EQ(Pixel(x2 - 5, y1 + 5), 0);
  EXPECT_EQ(Pixel(x2 - 10, y1 + 3), 15);  // raised close box
  ExpectGolden("window_drawn");
}

TEST_F(Window, EscClosesAndPutsBackExactlyWhatWasUnder) {
  PaintGround();
  const Frame before = Screen();
  Script s = NewScript();
  s.Wait(5).Esc();
  Play(s);
  RunPasses([&] { return Pass(); });
  EXPECT_TRUE(closed);
  EXPECT_EQ(Screen(), before);
  EXPECT_EQ(toolkit::WindowRect(0, 0, 0, 0, "X2"), 0);
  EXPECT_EQ(toolkit::KeyPeek(), toolkit::kNoKey);
}

TEST_F(Window, CloseBoxClosesOnReleaseInsideAndNotWhenDraggedOff) {
  PaintGround();
  const Frame before = Screen();
  Script s = NewScript();
  // Press on the close box, slide off, release: the window stays.
  s.Wait(3).Down(x2 - 6, y1 + 6).Move(x2 - 30, y1 + 40).Up();
  Frame afterCancel;
  s.Shot(afterCancel).Wait(3);
  s.Click(x2 - 6, y1 + 6);
  Play(s);
  RunPasses([&] { return Pass(); });
  EXPECT_TRUE(closed);
  EXPECT_EQ(afterCancel[static_cast<size_t>((y1 + 2) * platform::kWidth + x1 + 2)], 152);
  EXPECT_EQ(Screen(), before);
}

}  // namespace

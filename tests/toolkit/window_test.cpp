// Windows as a user meets them: opened over a screen, dragged by the title
// bar, closed with the close box or Esc, the screen under them put back.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/kit/kit.h"
#include "platform/state.h"
#include "support/screen_fixture.h"
#include "toolkit/buttons.h"
#include "toolkit/frames.h"
#include "toolkit/input.h"
#include "toolkit/message_window.h"
#include "toolkit/screen.h"
#include "toolkit/state.h"
#include "toolkit/window.h"

namespace {

using testkit::Frame;
using testkit::ScreenTest;
using testkit::Script;

class Window : public ScreenTest {
 protected:
  // Something to see under the window: stripes of colours 40..49.
  void PaintGround() {
    for (int y = 0; y < platform::kHeight; ++y)
      platform::DrawLine(40 + y % 10, 0, y, platform::kWidth - 1, y);
  }
  // One pass of a message window with an "Ok" button; true when done.
  bool Pass() {
    if (toolkit::WindowFrame(x1, y1, x2, y2, "Mensaje", background, block, repaint) == 1) {
      closed = true;
      return true;
    }
    if (toolkit::TextButton(20, 30, "Ok", "") == 1) {
      ++ok;
      return true;
    }
    return false;
  }

  int x1 = 60, y1 = 40, x2 = 200, y2 = 120;
  platform::Image background, block;
  toolkit::Repaint repaint;
  bool closed = false;
  int ok = 0;
};

TEST_F(Window, RectangleIsStoredAndCleared) {
  toolkit::SetWindowRect({1, 2, 3, 4});
  EXPECT_EQ(toolkit::WindowRect(), (toolkit::Rect{1, 2, 3, 4}));
  toolkit::ClearWindowRect();
  EXPECT_EQ(toolkit::WindowRect(), toolkit::Rect{});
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
  EXPECT_EQ(Pixel(x1 + 1, y1 + 12), 7);  // face
  EXPECT_EQ(Pixel(x1 + 2, y1 + 13), 8);  // sunken client frame
  EXPECT_EQ(Pixel(x2 - 8, y1 + 5), 0);   // the cross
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
  EXPECT_EQ(toolkit::WindowRect().x2, 0);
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

TEST_F(Window, AFingerClosesItAroundTheCloseBoxAndAMouseOnlyOnIt) {
  struct Case {
    int dx, dy;  // from the window's top-right corner
    bool touch, closes;
  };
  const Case cases[] = {
      {3, -6, true, true}, {-18, 5, true, true}, {-6, 11, true, true}, {-6, 6, false, true}, {3, -6, false, false}, {-18, 5, false, false}, {-24, 5, true, false},  // the title bar still drags
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << " " << c.dy << (c.touch ? " tap" : " click"));
    TearDown();
    SetUp();
    closed = false;
    Script s = NewScript();
    s.Wait(3);
    c.touch ? s.Tap(x2 + c.dx, y1 + c.dy) : s.Click(x2 + c.dx, y1 + c.dy);
    Play(s);
    RunPasses([&] { return Pass(); });
    EXPECT_EQ(closed, c.closes);
  }
}

TEST_F(Window, DragsByTheTitleBarAsAPictureAndCloseRestoresTheScreen) {
  PaintGround();
  const Frame before = Screen();
  Frame dragging;
  Script s = NewScript();
  s.Wait(3).Down(x1 + 30, y1 + 6).Move(x1 + 50, y1 + 20).Shot(dragging).Move(x1 + 70, y1 + 36).Up();
  Play(s);
  RunPasses([&] { return Pass(); });
  EXPECT_EQ(toolkit::WindowRect().x1, x1 + 40);
  EXPECT_EQ(toolkit::WindowRect().y1, y1 + 30);
  EXPECT_EQ(toolkit::WindowRect().x2, x2 + 40);
  EXPECT_EQ(toolkit::WindowRect().y2, y2 + 30);
  EXPECT_EQ(dragging[static_cast<size_t>((y1 + 16) * platform::kWidth + x1 + 22)], 152);
  // The old place shows the stripes again.
  for (int y = y1; y < y1 + 30; ++y) EXPECT_EQ(Pixel(x1 + 5, y), 40 + y % 10);
  EXPECT_EQ(Pixel(x1 + 42, y1 + 32), 152);
  ExpectGolden("window_dragged");
  // The pointer is free again after the drag.
  EXPECT_EQ(platform::state().areaX2, 319);
  EXPECT_EQ(platform::state().areaY1, 0);

  Script c = NewScript();
  c.Esc();
  Play(c);
  RunPasses([&] { return Pass(); });
  EXPECT_TRUE(closed);
  EXPECT_EQ(Screen(), before);
}

TEST_F(Window, ButtonsFollowTheWindowAfterADrag) {
  Script s = NewScript();
  s.Wait(3).Down(x1 + 30, y1 + 6).Move(x1 + 10, y1 + 50).Up();
  // Ok is at (20, 30) inside the window: after the move at (90, 120).
  s.Click(x1 - 20 + 20 + 5, y1 + 44 + 30 + 5);
  Play(s);
  RunPasses([&] { return Pass(); });
  EXPECT_EQ(ok, 1);
}

TEST_F(Window, DraggedAgainstTheEdgesStopsWithTheWindowWhole) {
  PaintGround();
  Script s = NewScript();
  s.Wait(3).Down(x1 + 30, y1 + 6).Move(319, 199).Move(319, 199).Up();
  Play(s);
  RunPasses([&] { return Pass(); });
  EXPECT_EQ(toolkit::WindowRect().x2, 319);
  EXPECT_LE(toolkit::WindowRect().y2, 199);
  EXPECT_EQ(Pixel(319, toolkit::WindowRect().y1 + 5), 8);  // the frame's right edge
}

TEST_F(Window, ADragStaysOnTheScreenWhateverThePointerReports) {
  PaintGround();
  const Frame before = Screen();
  backend().confine = false;  // a pointer that runs past its confinement
  Script s = NewScript();
  // Then from the bottom-right corner, where the window is at (179, 119).
  s.Wait(3).Down(x1 + 30, y1 + 6).Move(400, 260).Up().Wait(3).Down(179 + 30, 119 + 6).Move(-50, -80).Up();
  Frame atBottomRight{};
  Play(s);
  RunPasses([&] {
    if (toolkit::WindowRect().x2 == 319 && atBottomRight[0] == 0) atBottomRight = Screen();
    return Pass();
  });
  EXPECT_EQ(atBottomRight[static_cast<size_t>(199 * platform::kWidth + 319)], 8);  // bottom-right corner
  EXPECT_EQ(toolkit::WindowRect().x1, 0);
  EXPECT_EQ(toolkit::WindowRect().y1, 0);
  Script c = NewScript();
  c.Esc();
  Play(c);
  RunPasses([&] { return Pass(); });
  EXPECT_EQ(Screen(), before);
}

TEST_F(Window, SpaceBarReachesTheFocusedButtonInsteadOfTheTitleBar) {
  toolkit::SetFocusGroup(1);
  Script s = NewScript();
  s.Wait(3).Space();
  Play(s);
  RunPasses([&] { return Pass(); });
  EXPECT_EQ(ok, 1);
  EXPECT_TRUE(block.empty());  // no drag took the window's picture
}

// The repaint runs once a drag, after the background went back and before
// the window covers its new place: what it draws shows beside the window.
TEST_F(Window, FirstMoveOfADragCallsTheRepaint) {
  int calls = 0;
  repaint = [&] {
    ++calls;
    platform::DrawFilledBox(50, x1, y1, x1 + 5, y1 + 5);  // under the window's old corner
  };
  Script s = NewScript();
  s.Wait(3).Down(x1 + 30, y1 + 6).Move(x1 + 40, y1 + 16).Move(x1 + 50, y1 + 26).Up();
  Play(s);
  RunPasses([&] { return Pass(); });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Pixel(x1, y1), 50);
  EXPECT_EQ(toolkit::WindowRect().x1, x1 + 20);
}

TEST_F(Window, AWindowOfTheWholeScreenSavesAndRestoresItsBackground) {
  PaintGround();
  const Frame before = Screen();
  x1 = 0, y1 = 0, x2 = 319, y2 = 199;  // 64000 pixels
  Script s = NewScript();
  s.Wait(3).Esc();
  Play(s);
  RunPasses([&] { return Pass(); });
  EXPECT_TRUE(closed);
  EXPECT_EQ(Screen(), before);
}

TEST_F(Window, HotAreaAnswersToClicksAndItsKeyWithTheTitleBarTones) {
  int hits = 0;
  auto pass = [&] {
    hits += toolkit::HotArea(20, 20, 40, 40, "X", "PC");
    return false;
  };
  Script s = NewScript();
  s.Click(30, 30).Click(50, 30);
  Play(s);
  RunPasses(pass);
  EXPECT_GE(hits, 1);  // once every pass while the button is down inside
  const int clicks = hits;
  Script k = NewScript();
  k.Char('x').Char('y');
  Play(k);
  RunPasses(pass);
  EXPECT_EQ(hits, clicks + 1);
  const auto log = testkit::TakeSoundLog();
  ASSERT_EQ(log.size(), 20u * static_cast<size_t>(hits));
  EXPECT_EQ(log.front(), "tone 501 0.05");
  EXPECT_EQ(log[1], "tone 601 0.05");
  EXPECT_EQ(log[19], "tone 2401 0.05");
}

TEST_F(Window, ClipsToTheBandsAroundTheWindow) {
  struct Case {
    int x1, y1, x2, y2, side;
    int cx1, cy1, cx2, cy2;
  };
  const Case cases[] = {
      {60, 40, 200, 120, 0, 0, 0, 319, 199},
      {60, 40, 200, 120, 1, 0, 0, 319, 39},
      {60, 40, 200, 120, 2, 201, 40, 319, 120},
      {60, 40, 200, 120, 3, 0, 121, 319, 199},
      {60, 40, 200, 120, 4, 0, 40, 59, 120},
      {60, 40, 200, 120, 5, 60, 40, 200, 120},
      {60, 1, 200, 120, 1, 0, 0, 319, 2},
      {60, 40, 318, 120, 2, 317, 40, 319, 120},
      {60, 40, 200, 198, 3, 0, 197, 319, 199},
      {1, 40, 200, 120, 4, 0, 40, 2, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "side " << c.side << " y1 " << c.y1 << " x2 " << c.x2);
    platform::SetClipWindow(5, 5, 10, 10);
    toolkit::SetWindowRect({c.x1, c.y1, c.x2, c.y2});
    toolkit::ClipToWindowSide(c.side);
    const platform::State& p = platform::state();
    EXPECT_EQ(p.clipX1, c.cx1);
    EXPECT_EQ(p.clipY1, c.cy1);
    EXPECT_EQ(p.clipX2, c.cx2);
    EXPECT_EQ(p.clipY2, c.cy2);
  }
  toolkit::ClipToWindowSide(7);  // leaves the clip as it is
  EXPECT_EQ(platform::state().clipX2, 2);
  platform::SetClipWindow(0, 0, 319, 199);
}

TEST_F(Window, TextLinesAreCentredInTheWindow) {
  toolkit::SetWindowRect({60, 40, 200, 120});
  toolkit::WindowTextLine("  Hola  ", 10);
  // Centre 60 + 70 = 130, "Hola" 24 pixels from 118; the band y 65..74.
  EXPECT_TRUE(Filled(63, 65, 117, 74, 7));
  EXPECT_TRUE(Filled(142, 65, 197, 74, 7));
  EXPECT_GT(CountColour(118, 65, 141, 74, 0), 20);
  EXPECT_EQ(Pixel(62, 65), kGround);
  EXPECT_EQ(Pixel(63, 75), kGround);
}

// A message window answers with the button that closed it, 0 for its close
// box or Esc, and leaves the screen as it found it.
TEST_F(Window, AMessageWindowSaysWhatClosedItAndPutsTheScreenBack) {
  const toolkit::Message m{{60, 40, 200, 120},
                           "Mensaje",
                           {{0, "Una linea"}, {10, "y otra"}},
                           {{10, 50, " Seguir ", ""}, {75, 50, " Fin ", ""}}};
  struct Case {
    const char* what;
    std::function<void(Script&)> input;
    int answer;
  } cases[] = {
      {"Esc", [](Script& s) { s.Esc(); }, 0},
      {"close box", [](Script& s) { s.Click(200 - 6, 40 + 6); }, 0},
      {"hot letter of the first", [](Script& s) { s.Char('S'); }, 1},
      {"click on the second", [](Script& s) { s.Click(60 + 85, 40 + 56); }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    PaintGround();
    const Frame before = Screen();
    toolkit::SetFocusGroup(1);
    Script s = NewScript();
    c.input(s.Wait(3));
    Play(s);
    EXPECT_EQ(toolkit::MessageWindow(m, background, block), c.answer);
    EXPECT_EQ(Screen(), before);
    EXPECT_EQ(toolkit::WindowRect(), toolkit::Rect{});
    TearDown();
  }
}

}  // namespace

// Push buttons as a user meets them: the focus ring moved with the arrow
// keys and Tab, hot letters, Enter and space, clicks held and dragged off.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/kit/kit.h"
#include "support/screen_fixture.h"
#include "toolkit/buttons.h"
#include "toolkit/frames.h"
#include "toolkit/screen.h"
#include "toolkit/state.h"
#include "toolkit/window.h"

namespace {

using testkit::Frame;
using testkit::ScreenTest;
using testkit::Script;

constexpr int kTone = 0;

platform::Image TestImage(int w, int h) {
  platform::Image img{static_cast<uint8_t>(w - 1), 0, static_cast<uint8_t>(h - 1), 0};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.push_back(static_cast<uint8_t>(x == 0 || y == 0 ? 49 : 60 + (x + y) % 5));
  return img;
}

// Three text buttons in a column at (20, 20), (20, 40), (20, 60), and two
// picture buttons at (120, 20) and (160, 20), inside no window.
class Buttons : public ScreenTest {
 protected:
  void Pass() {
    for (int i = 0; i < 3; ++i)
      text[static_cast<size_t>(i + 1)] += toolkit::TextButton(20, 20 + 20 * i, captions[static_cast<size_t>(i)], sound);
    if (pictures > 0) picture[1] += toolkit::PictureButton(image, 120, 20, "/", sound);
    if (pictures > 1) picture[2] += toolkit::PictureButton(image, 160, 20, "\x1b", sound);
  }
  int Run(Script& s) {
    Play(s);
    return RunPasses([&] {
      Pass();
      return false;
    });
  }
  // Which text button shows the focus ring (0 for none).
  int RingOn() const {
    int on = 0;
    for (int i = 0; i < 3; ++i)
      if (Pixel(22, 22 + 20 * i) == 10 && Pixel(20, 20 + 20 * i) == 0) on = on == 0 ? i + 1 : -1;
    return on;
  }
  // A fresh program for the next case of a table.
  void Fresh() {
    TearDown();
    SetUp();
    text = {};
    picture = {};
  }
  int PictureRingOn() const {
    int on = 0;
    if (Pixel(121, 21) == 10) on = 1;
    if (Pixel(161, 21) == 10) on = on == 0 ? 2 : -1;
    return on;
  }

  std::array<std::string, 3> captions{"Jugar", "Opciones", "Salir"};
  std::array<int, 4> text{};
  std::array<int, 3> picture{};
  int pictures = 0;
  std::string sound;
  platform::Image image = TestImage(16, 12);
};

TEST_F(Buttons, CaptionsOfEvenLengthGetABlankAndAnIndent) {
  struct Case {
    const char* caption;
    int faceWidth, textAt;
  };
  const Case cases[] = {{"Ok", 24, 7}, {"Jugar", 36, 3}, {"  Ver  ", 48, 3}, {"Cancelar", 60, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    platform::FillScreen(kGround);
    toolkit::ResetState();
    DrawOnce([&] { toolkit::TextButton(10, 10, c.caption, ""); });
    EXPECT_EQ(Pixel(10, 10), 7);                    // face, ring off
    EXPECT_EQ(Pixel(10 + c.faceWidth - 1, 12), 8);  // bevel's right edge at X + 6n + 5
    EXPECT_EQ(Pixel(10 + c.faceWidth, 12), 7);      // outer ring column, grey
    EXPECT_EQ(Pixel(10 + c.faceWidth + 1, 12), kGround);
    // The first character cell: the hot letter, colour 4; nothing before it.
    const std::string caption = c.caption;
    const int hotCell = static_cast<int>(caption.find_first_not_of(' '));
    const int cell = 10 + c.textAt + 6 * hotCell;
    EXPECT_GT(CountColour(cell, 13, cell + 5, 20, 4), 3);
    EXPECT_EQ(CountColour(12, 13, cell - 1, 20, 4) + CountColour(12, 13, cell - 1, 20, 0), 0);
    EXPECT_EQ(CountColour(cell + 6, 13, 10 + c.faceWidth - 3, 20, 4), 0);
  }
}

TEST_F(Buttons, DrawingPassRingsTheFirstButtonOfTheGroupWithTheKeyboard) {
  toolkit::SetFocusGroup(1);
  Script s = NewScript();
  Run(s);
  EXPECT_EQ(RingOn(), 1);
  ExpectGolden("buttons_drawn");
}

TEST_F(Buttons, ArrowKeysMoveTheFocusAndWrap) {
  const uint8_t up = platform::scan::Up, down = platform::scan::Down, left = platform::scan::Left,
                right = platform::scan::Right;
  struct Case {
    std::vector<uint8_t> keys;
    int ring;
  };
  const Case cases[] = {{{down}, 2}, {{down, down}, 3}, {{down, down, down}, 1}, {{up}, 3}, {{right}, 2}, {{left}, 3}, {{up, up}, 2}, {{down, up}, 1}, {{right, right, left}, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.keys.size() << " keys, want " << c.ring);
    Fresh();
    toolkit::SetFocusGroup(1);
    Script s = NewScript();
    for (uint8_t k : c.keys) s.Extended(k);
    Run(s);
    EXPECT_EQ(RingOn(), c.ring);
    EXPECT_EQ(toolkit::state().text.focus, c.ring);
    EXPECT_EQ(text, (std::array<int, 4>{}));
  }
}

TEST_F(Buttons, OneButtonIgnoresTheArrowKeys) {
  toolkit::SetFocusGroup(1);
  Script s = NewScript();
  s.Extended(platform::scan::Down).Extended(platform::scan::Up).Enter();
  Play(s);
  int pressed = 0;
  RunPasses([&] {
    pressed += toolkit::TextButton(20, 20, "Ok", "");
    return false;
  });
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(toolkit::state().text.focus, 1);
}

// A red hot letter presses its button whichever group has the keyboard.
TEST_F(Buttons, HotLettersActWhicheverGroupHasTheKeyboard) {
  captions[1] = toolkit::CentreText("Opciones", 11);  // "   Opciones   " leads with blanks
  struct Case {
    int group;
    char key;
    std::array<int, 4> want;
  };
  const Case cases[] = {
      {1, 'j', {0, 1, 0, 0}},
      {1, 'O', {0, 0, 1, 0}},
      {1, 's', {0, 0, 0, 1}},
      {1, 'x', {0, 0, 0, 0}},
      {1, 'u', {0, 0, 0, 0}},
      {4, 'j', {0, 1, 0, 0}},
      {0, 's', {0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "group " << c.group << " key " << c.key);
    Fresh();
    toolkit::SetFocusGroup(c.group);
    Script s = NewScript();
    s.Char(c.key);
    Run(s);
    EXPECT_EQ(text, c.want);
  }
}

TEST_F(Buttons, EnterAndSpacePressTheRingOwnerWithAnimationAndSound) {
  sound = "PC";
  toolkit::SetFocusGroup(1);
  Frame pressed{};
  Script s = NewScript();
  s.Extended(platform::scan::Down).Wait(5);
  testkit::TakeSoundLog();
  s.Enter().Wait(-7).Shot(pressed).Wait(12).Space();
  Run(s);
  EXPECT_EQ(text, (std::array<int, 4>{0, 0, 2, 0}));
  // Pressed: sunken bevel, caption one row lower, inner ring gone.
  const auto at = [&](int x, int y) { return pressed[static_cast<size_t>(y * platform::kWidth + x)]; };
  EXPECT_EQ(at(21, 41), 8);
  EXPECT_EQ(at(22, 42), 7);
  ExpectGolden("button_pressed", pressed);
  // Both presses: the 5 rising tones each (the keyboard's arrival in the
  // group played them once more, on the first pass after drawing).
  const auto log = testkit::TakeSoundLog();
  ASSERT_GE(log.size(), 10u);
  EXPECT_EQ(log[log.size() - 5], "tone 501 0.05");
  EXPECT_EQ(log.back(), "tone 901 0.05");
  EXPECT_EQ(RingOn(), 2);
}

TEST_F(Buttons, ClickActivatesAndMakesTheClickedButtonTheOneEnterPresses) {
  toolkit::SetFocusGroup(1);
  Script s = NewScript();
  s.Click(30, 45);
  Frame afterClick{};
  s.Shot(afterClick).Enter();
  Run(s);
  EXPECT_EQ(text, (std::array<int, 4>{0, 0, 2, 0}));
  EXPECT_EQ(afterClick[static_cast<size_t>(42 * platform::kWidth + 22)], 10);  // ring on button 2
  EXPECT_EQ(RingOn(), 2);
  // The next arrow moves on from the clicked button.
  Script d = NewScript();
  d.Extended(platform::scan::Down);
  Run(d);
  EXPECT_EQ(RingOn(), 3);
}

TEST_F(Buttons, APressDraggedOffTheButtonIsCancelled) {
  toolkit::SetFocusGroup(1);
  Frame held{};
  Script s = NewScript();
  // Pressed on button 2, slid off and released beside it.
  s.Down(30, 45).Shot(held).Move(30, 52).Move(90, 52).Up();
  Run(s);
  EXPECT_EQ(text, (std::array<int, 4>{}));
  EXPECT_EQ(held[static_cast<size_t>(41 * platform::kWidth + 21)], 8);  // it was pressed
  EXPECT_EQ(Pixel(21, 41), 15);                                         // and popped back up
  EXPECT_EQ(RingOn(), 1);                                               // the ring stayed where it was
}

// A press that began elsewhere (a window's title bar, the map) and is
// released over a button is no click of that button.
TEST_F(Buttons, APressFromElsewhereReleasedOnAButtonIsNoClick) {
  toolkit::SetFocusGroup(1);
  Script s = NewScript();
  s.Down(150, 150).Wait(3).Move(30, 45).Wait(3).Move(31, 45).Wait(3).Up().Wait(3);
  Run(s);
  EXPECT_EQ(text, (std::array<int, 4>{}));
  EXPECT_EQ(Pixel(21, 41), 15);  // never drawn pressed
}

TEST_F(Buttons, TabWithOnlyTextButtonsComesBackToThemWithTheirSound) {
  sound = "PC";
  toolkit::SetFocusGroup(1);
  Script s = NewScript();
  s.Extended(platform::scan::Down).Wait(3);
  Run(s);
  testkit::TakeSoundLog();
  Script t = NewScript();
  t.Tab();
  Run(t);
  EXPECT_EQ(toolkit::ActiveGroup(), 1);
  EXPECT_EQ(RingOn(), 2);
  EXPECT_EQ(testkit::TakeSoundLog().size(), 5u);
}

TEST_F(Buttons, TabMovesTheKeyboardBetweenTextAndPictureButtons) {
  pictures = 2;
  toolkit::SetFocusGroup(1);
  Script s = NewScript();
  s.Tab();
  Frame onPictures{};
  s.Shot(onPictures).Extended(platform::scan::Right);
  Run(s);
  EXPECT_EQ(toolkit::ActiveGroup(), 2);
  EXPECT_EQ(RingOn(), 0);  // the text buttons dropped their ring
  EXPECT_EQ(onPictures[static_cast<size_t>(21 * platform::kWidth + 121)], 10);
  EXPECT_EQ(PictureRingOn(), 2);
  ExpectGolden("picture_focused");
  Script back = NewScript();
  back.Tab();
  Run(back);
  EXPECT_EQ(toolkit::ActiveGroup(), 1);
  EXPECT_EQ(RingOn(), 1);
  EXPECT_EQ(PictureRingOn(), 0);
}

TEST_F(Buttons, PictureHotKeysWorkWhicheverGroupHasTheKeyboard) {
  pictures = 2;
  for (int group : {0, 1, 2, 4}) {
    SCOPED_TRACE(group);
    Fresh();
    toolkit::SetFocusGroup(group);
    Script s = NewScript();
    s.Char('/').Esc();
    Run(s);
    EXPECT_EQ(picture, (std::array<int, 3>{0, 1, 1}));
  }
}

TEST_F(Buttons, NoGroupWithTheKeyboardIgnoresFocusKeysButNotClicks) {
  pictures = 1;
  toolkit::SetFocusGroup(0);
  Script s = NewScript();
  s.Extended(platform::scan::Down).Tab().Enter().Space().Click(30, 65).Click(125, 25);
  Run(s);
  EXPECT_EQ(text, (std::array<int, 4>{0, 0, 0, 1}));
  EXPECT_EQ(picture, (std::array<int, 3>{0, 1, 0}));
  EXPECT_EQ(toolkit::ActiveGroup(), 0);
  EXPECT_EQ(RingOn(), 0);
}

TEST_F(Buttons, PictureButtonPressLowersTheImageOneRow) {
  pictures = 1;
  Frame held{};
  Script s = NewScript();
  s.Down(125, 25).Shot(held).Up();
  Run(s);
  EXPECT_EQ(picture[1], 1);
  const auto at = [&](int x, int y) { return held[static_cast<size_t>(y * platform::kWidth + x)]; };
  EXPECT_EQ(at(123, 24), 49);  // the image's top row, one row down
  EXPECT_EQ(at(124, 23), 7);   // the row it left, cleared
  EXPECT_EQ(at(120, 20), 8);   // sunken
  EXPECT_EQ(Pixel(123, 23), 49);
  EXPECT_EQ(Pixel(120, 20), 15);
}

TEST_F(Buttons, AVoiceClickSoundIsLoadedAndStartedOnTheVoiceDevice) {
  sound = "BOTON.VOC";
  Script s = NewScript();
  s.Click(30, 25);
  Run(s);
  EXPECT_EQ(text[1], 1);
  const auto log = testkit::TakeSoundLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].rfind("load 2 BOTON.VOC", 0), 0u) << log[0];
  EXPECT_EQ(log[1], "start 2");
}

TEST_F(Buttons, ButtonsAndTheirRingFollowTheWindow) {
  toolkit::SetWindowRect({100, 80, 250, 180});
  toolkit::SetFocusGroup(1);
  Script s = NewScript();
  s.Extended(platform::scan::Down);
  Run(s);
  EXPECT_EQ(Pixel(122, 122), 10);  // button 2 at (120, 120)
  // The window moves: the ring record is relative, so the next move takes
  // the ring off button 2 at its new place.
  platform::FillScreen(kGround);
  toolkit::SetWindowRect({60, 40, 210, 140});
  toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawing);
  Script d = NewScript();
  d.Extended(platform::scan::Down).Extended(platform::scan::Down);
  Run(d);
  EXPECT_EQ(Pixel(82, 102), 10);
  EXPECT_EQ(Pixel(82, 82), 7);
  (void)kTone;
}

}  // namespace

namespace {

// The buttons number themselves from the drawing pass: a pass that ends at
// the first button, or leaves the second out, changes no one's number, so
// the focus ring and Enter still reach the third.
TEST_F(Buttons, NumbersHoldWhenAPassEndsEarlyOrLeavesAButtonOut) {
  for (const bool leaveOut : {false, true}) {
    Fresh();
    toolkit::SetFocusGroup(1);
    Script s = NewScript();
    s.Char('J').Extended(platform::scan::Down).Extended(platform::scan::Down).Enter();
    Play(s);
    RunPasses([&] {
      if (toolkit::TextButton(20, 20, captions[0], sound)) {
        ++text[1];
        return false;  // this pass calls no other button
      }
      const bool drawing = !toolkit::ScreenDrawn();
      if (drawing || !leaveOut) text[2] += toolkit::TextButton(20, 40, captions[1], sound);
      text[3] += toolkit::TextButton(20, 60, captions[2], sound);
      return false;
    });
    EXPECT_EQ(text, (std::array<int, 4>{0, 1, 0, 1})) << "second left out: " << leaveOut;
    EXPECT_EQ(RingOn(), 3) << "second left out: " << leaveOut;
  }
}

}  // namespace

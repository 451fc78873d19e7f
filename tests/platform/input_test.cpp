// The toolkit's polls: pointer position plus one, show/hide nesting,
// confinement, and the one-slot pending key with its lost keys.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/state.h"
#include "tests/common/files.h"
#include "tests/common/program.h"
#include "tests/common/script.h"
#include "toolkit/input.h"
#include "toolkit/wait_for_key.h"

namespace {

using platform::state;
using toolkit::kNoKey;

void Type(uint8_t ch, uint8_t scan = 0) { platform::PushKey(state(), platform::Key{ch, scan}); }

// The pointer, its area and the key queue sit in the one object behind state(), so each test
// resets it first. Otherwise a queued key or a narrowed area would carry over into the next test.
struct Input : ::testing::Test {
  void SetUp() override { platform::ResetState(); }
};

TEST_F(Input, MouseReadsPixelPlusOneWithinTheStartUpArea) {
  toolkit::MouseReset();
  toolkit::MouseSetArea(0, 0, 199, 319);
  // The buttons start at 9, so the zeros expected below prove that MouseRead wrote them.
  int x = 0, y = 0, l = 9, r = 9;
  auto put = [](int px, int py) {
    // The back end clamps the pointer to the area as it moves.
    state().mouseX = std::clamp(px, state().areaX1, state().areaX2);
    state().mouseY = std::clamp(py, state().areaY1, state().areaY2);
  };
  put(0, 0);
  toolkit::MouseRead(x, y, l, r);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 1);
  EXPECT_EQ(l, 0);
  EXPECT_EQ(r, 0);
  // The area's bottom is exclusive while its right edge is not: 199 leaves rows 0 to 198, and 319
  // leaves columns 0 to 319. The pointer is therefore held at (319, 198), which reads as (320,
  // 199).
  put(319, 199);
  state().mouseLeft = true;
  toolkit::MouseRead(x, y, l, r);
  EXPECT_EQ(x, 320) << "the rightmost column reads 320";
  EXPECT_EQ(y, 199) << "the last reachable row reads 199";
  EXPECT_EQ(l, 1);
  EXPECT_EQ(r, 0);
  state().mouseLeft = false;
  state().mouseRight = true;
  toolkit::MouseRead(x, y, l, r);
  EXPECT_EQ(l, 0);
  EXPECT_EQ(r, 1);
}

TEST_F(Input, NarrowedAreaHoldsThePointer) {
  toolkit::MouseSetArea(20, 30, 120, 200);  // top, left, bottom, right
  EXPECT_EQ(state().areaX1, 30);
  EXPECT_EQ(state().areaX2, 200);
  EXPECT_EQ(state().areaY1, 20);
  EXPECT_EQ(state().areaY2, 119);
  int x, y, l, r;
  toolkit::MouseRead(x, y, l, r);  // the centre stays inside
  EXPECT_EQ(x, 161);
  EXPECT_EQ(y, 101);
  // Setting the area moves a pointer that now lies outside it, without waiting for a mouse move.
  // From (160, 100) it goes to the new corner (100, 59), read plus one as (101, 60).
  toolkit::MouseSetArea(0, 0, 60, 100);
  toolkit::MouseRead(x, y, l, r);
  EXPECT_EQ(x, 101);
  EXPECT_EQ(y, 60);
}

TEST_F(Input, ShowAndHideNestAndAnExtraShowStaysVisible) {
  toolkit::MouseReset();
  EXPECT_LT(state().pointerLevel, 0) << "hidden after a reset";
  toolkit::MouseShow();
  EXPECT_EQ(state().pointerLevel, 0);
  toolkit::MouseShow();
  EXPECT_EQ(state().pointerLevel, 0) << "never above visible";
  // From here the level runs 0, -1, -2, -1, 0. Had the extra show raised it to 1, a single show
  // would already undo both hides and the next check would fail.
  toolkit::MouseHide();
  toolkit::MouseHide();
  toolkit::MouseShow();
  EXPECT_LT(state().pointerLevel, 0) << "two hides need two shows";
  toolkit::MouseShow();
  EXPECT_EQ(state().pointerLevel, 0);
}

TEST_F(Input, APendingKeyStaysUntilFlushed) {
  EXPECT_EQ(toolkit::KeyPeek(), kNoKey);
  Type('a', 0x1E);
  EXPECT_EQ(toolkit::KeyPeek(), "A") << "upper-cased";
  EXPECT_EQ(toolkit::KeyPeek(), "A") << "the same pass";
  platform::NextRetrace();
  EXPECT_EQ(toolkit::KeyPeek(), "A") << "a later pass";
  // KeyPeek leaves the key in the slot, even across a retrace, so a caller that has acted on it
  // must flush or it will see the same key again.
  toolkit::KeyFlush();
  EXPECT_EQ(toolkit::KeyPeek(), kNoKey);
}

TEST_F(Input, TheFirstKeyAfterAPeekReplacesThePendingOneAndLaterKeysAreLost) {
  Type('a');
  EXPECT_EQ(toolkit::KeyPeek(), "A");
  // The next peek finds b and c queued: b replaces the pending A and c is dropped, so a second
  // peek has only B to return.
  Type('b');
  Type('c');
  EXPECT_EQ(toolkit::KeyPeek(), "B");
  EXPECT_EQ(toolkit::KeyPeek(), "B") << "c is lost";
  toolkit::KeyFlush();
  Type('d');
  Type('e');
  toolkit::KeyFlush();
  EXPECT_EQ(toolkit::KeyPeek(), kNoKey) << "a flush drops keys typed before it";
}

TEST_F(Input, KeyTextsOfExtendedAndSpanishKeys) {
  struct Case {
    uint8_t ch, scan;
    std::string text;
  };
  // A key with character 0 becomes two bytes, a NUL and the scan code as a character: 0x48 gives
  // NUL and H. The explicit length 2 is needed, since a string built from the bare literal would
  // end at the NUL.
  const Case cases[] = {
      {0, 0x48, std::string("\0H", 2)},
      {0xE0, 0, "\xE0"},  // Ó is a character, not a key prefix
      {0, 0x4B, std::string("\0K", 2)},
      {0, 0x4D, std::string("\0M", 2)},
      {0, 0x50, std::string("\0P", 2)},
      {0, 0x3B, std::string("\0;", 2)},
      {0, 0x3E, std::string("\0>", 2)},
      {13, 0x1C, "\r"},
      {27, 0x01, "\x1b"},
      {8, 0x0E, "\b"},
      {' ', 0x39, " "},
      {0xA4, 0x27, "\xA4"},  // ñ stays small
      {0x82, 0, "\x82"},
      {'z', 0x2C, "Z"},
      {'5', 0x06, "5"},
  };
  for (const Case& c : cases) {
    // The flush empties the slot, so a key that produced nothing would show as kNoKey and not as
    // the text of the case before.
    toolkit::KeyFlush();
    Type(c.ch, c.scan);
    EXPECT_EQ(toolkit::KeyPeek(), c.text) << int(c.ch) << "/" << int(c.scan);
  }
  EXPECT_EQ(toolkit::ExtendedKey(0x48), std::string("\0H", 2));
}

TEST_F(Input, InOrderReadersSeeOnlyKeysTypedAfterTheLastPeek) {
  Type('x');
  Type('y');
  toolkit::KeyPeek();  // takes x as pending; y is gone
  // KeyNext reads the queue and not the pending slot, so the x taken by the peek is not returned
  // here.
  EXPECT_EQ(toolkit::KeyNext(), kNoKey);
  Type('h');
  Type('i');
  Type(0, 0x48);
  EXPECT_EQ(toolkit::KeyNext(), "H");
  EXPECT_EQ(toolkit::KeyNext(), "I");
  EXPECT_EQ(toolkit::KeyNext(), std::string("\0H", 2));
  EXPECT_EQ(toolkit::KeyNext(), kNoKey);
}

TEST_F(Input, WaitForKeyOrClickEndsOnAKeyOrALeftClickButNotARightClick) {
  auto dir = tests::ScratchDir();
  // A key typed before the wait is flushed; the right click does not end it.
  tests::StartProgram({.script = tests::WriteScript(dir, "rclick 10 10\nwait 20\nclick 5 5\nwait 100\n")});
  platform::PushKey(state(), platform::Key{'q', 0x10});
  toolkit::WaitForKeyOrClick();
  // Time is counted in retraces; adding 0.5 before the cast rounds to the nearest one. A wait
  // ended by the q or by the right click would give a count well below 32.
  uint64_t at = static_cast<uint64_t>(state().backend->NowMicros() / platform::kRetraceMicros + 0.5);
  EXPECT_EQ(at, 32u) << "rclick (2 + 10 retraces), wait 20, then the left press";
  EXPECT_TRUE(state().keys.empty());

  tests::StartProgram({.script = tests::WriteScript(dir, "wait 5\nkey Esc\nwait 100\n")});
  toolkit::WaitForKeyOrClick();
  at = static_cast<uint64_t>(state().backend->NowMicros() / platform::kRetraceMicros + 0.5);
  EXPECT_EQ(at, 5u);
  EXPECT_EQ(toolkit::KeyPeek(), kNoKey) << "the key that ended the wait is flushed";
}

}  // namespace

// The text entry field as a user meets it: typing a name, Backspace, the
// length limit, characters it ignores, the blinking cursor.
#include <gtest/gtest.h>

#include <string>

#include "platform/kit/kit.h"
#include "support/screen_fixture.h"
#include "toolkit/input.h"
#include "toolkit/screen.h"
#include "toolkit/text_field.h"

namespace {

using testkit::Frame;
using testkit::Script;
using testkit::ScreenTest;

// A field of 8 characters at (40, 50): text cells from x 43, row y 51.
class Field : public ScreenTest {
 protected:
  static constexpr int kX = 40, kY = 50;
  static int Cell(int i) { return kX + 3 + 6 * i; }

  // Draws the screen, then runs the field active until Enter.
  std::string Type(Script& s, int width = 8) {
    bool active = true;
    DrawOnce([&] { toolkit::TextField(kX, kY, width, active); });
    EXPECT_FALSE(active);  // never active in the drawing pass
    Play(s);
    active = true;
    return toolkit::TextField(kX, kY, width, active);
  }
  // The cursor: the underscore on the last row of cell i (its middle
  // pixel, which "H" leaves empty).
  static bool CursorAt(const Frame& f, int i) {
    return f[static_cast<size_t>((kY + 8) * platform::kWidth + Cell(i) + 2)] == 0;
  }
};

TEST_F(Field, Editing) {
  struct Case {
    const char* name;
    std::string keys;  // \b Backspace, \r Enter
    std::string want;
  };
  const Case cases[] = {
      {"small letters come back capitals", "ana\r", "ANA"},
      {"Enter first", "\r", ""},
      {"the ninth letter is ignored", "ABCDEFGHI\r", "ABCDEFGH"},
      {"backspace then a letter", "ABCDEFGHI\bZ\r", "ABCDEFGZ"},
      {"backspace on an empty field", "\b\bA\r", "A"},
      {"Spanish letters become capitals", "\xA4\xA0\x82\xA1\xA2\xA3\x81\r", "\xA5\xB5\x90\xD6\xE0\xE9\x9A"},
      {"Spanish capitals stay", "\xA5\xB5\x90\xD6\xE0\xE9\x9A\r", "\xA5\xB5\x90\xD6\xE0\xE9\x9A"},
      {"digits, blanks and other letters", "A1 \x87\x85" "B\r", "AB"},  // ç à
      {"punctuation", "A-.,B\r", "AB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Script s = NewScript();
    for (char k : c.keys) {
      if (k == '\b') s.Backspace();
      else if (k == '\r') s.Enter();
      else s.Char(k);
    }
    EXPECT_EQ(Type(s), c.want);
  }
}

TEST_F(Field, ExtendedKeysAreIgnored) {
  Script s = NewScript();
  s.Char('o').Extended(platform::scan::Left).Extended(platform::scan::Del).Char('k').Enter();
  EXPECT_EQ(Type(s), "OK");
}

TEST_F(Field, InactiveItOnlyDrawsTheEmptyField) {
  bool active = false;
  DrawOnce([&] { EXPECT_EQ(toolkit::TextField(kX, kY, 8, active), ""); });
  EXPECT_EQ(Pixel(kX, kY), 8);                 // sunken frame
  EXPECT_EQ(Pixel(kX + 54, kY + 11), 15);      // to (x + 6w + 6, y + 11)
  EXPECT_TRUE(Filled(kX + 3, kY + 1, kX + 51, kY + 10, 7));
  EXPECT_EQ(Pixel(kX + 55, kY + 5), kGround);
}

TEST_F(Field, TheCursorBlinksAndHidesWhenTheFieldIsFull) {
  Frame shown{}, hidden{}, typed{}, full{}, back{};
  Script s = NewScript();
  s.Wait(30).Shot(shown).Wait(15).Shot(hidden).Wait(20);
  s.Type("ABCDEFG").Wait(25).Shot(typed);  // seven letters: the cursor in cell 7
  s.Char('H').Wait(60).Shot(full).Backspace().Shot(back).Wait(5).Enter();
  EXPECT_EQ(Type(s), "ABCDEFG");
  EXPECT_TRUE(CursorAt(shown, 0));
  EXPECT_FALSE(CursorAt(hidden, 0));
  EXPECT_TRUE(CursorAt(typed, 7));
  EXPECT_FALSE(CursorAt(full, 7));  // "H" sits there, no underscore below it
  EXPECT_TRUE(CursorAt(back, 7));   // Backspace shows the cursor at once
  ExpectGolden("text_field_typed", typed);
}

TEST_F(Field, EnterLeavesNoCursorAndNoKeyBehind) {
  Script s = NewScript();
  s.Wait(30).Enter();
  EXPECT_EQ(Type(s), "");
  EXPECT_FALSE(CursorAt(Screen(), 0));
  EXPECT_EQ(toolkit::KeyPeek(), toolkit::kNoKey);
}

}  // namespace

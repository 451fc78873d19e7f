// The text entry field as a user meets it: typing a name, Backspace, the
// length limit, characters it ignores, the blinking cursor, and the
// on-screen keyboard by taps and clicks.
#include <gtest/gtest.h>

#include <string>

#include "platform/kit/kit.h"
#include "platform/state.h"
#include "support/screen_fixture.h"
#include "toolkit/input.h"
#include "toolkit/screen.h"
#include "toolkit/text_field.h"

namespace {

using testkit::Frame;
using testkit::ScreenTest;
using testkit::Script;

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
      {"digits, blanks and other letters",
       "A1 \x87\x85"
       "B\r",
       "AB"},  // ç à
      {"punctuation", "A-.,B\r", "AB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Script s = NewScript();
    for (char k : c.keys) {
      if (k == '\b')
        s.Backspace();
      else if (k == '\r')
        s.Enter();
      else
        s.Char(k);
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
  EXPECT_EQ(Pixel(kX, kY), 8);             // sunken frame
  EXPECT_EQ(Pixel(kX + 54, kY + 11), 15);  // to (x + 6w + 6, y + 11)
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

// The on-screen keyboard under the field at (40, 50): eleven keys of 26 x 22
// a row from (17, 66), Borrar and OK five keys wide on the fourth row.
class Keyboard : public Field {
 protected:
  static constexpr int kKeysX = 17, kKeysY = 66;
  static constexpr int kRows[3][12] = {{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K'},
                                       {'L', 'M', 'N', 0xA5, 'O', 'P', 'Q', 'R', 'S', 'T', 'U'},
                                       {'V', 'W', 'X', 'Y', 'Z', 0xB5, 0x90, 0xD6, 0xE0, 0xE9, 0x9A}};
  // The middle of the key that types the code page 850 letter c, or of
  // Borrar ('\b') and OK ('\r').
  static std::pair<int, int> KeyMiddle(int c) {
    if (c == '\b') return {kKeysX + 65, kKeysY + 3 * 22 + 11};
    if (c == '\r') return {kKeysX + 6 * 26 + 65, kKeysY + 3 * 22 + 11};
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 11; ++col)
        if (kRows[row][col] == c) return {kKeysX + 26 * col + 13, kKeysY + 22 * row + 11};
    ADD_FAILURE() << "no key for " << c;
    return {0, 0};
  }
  static void TapKeys(Script& s, const std::string& keys) {
    for (unsigned char c : keys) {
      auto [x, y] = KeyMiddle(c);
      s.Tap(x, y);
    }
  }
  static bool KeyboardShows() { return Pixel(160, 100) != kGround; }
};

TEST_F(Keyboard, TapsTypeANameOnATouchScreen) {
  struct Case {
    const char* name;
    std::string taps;  // \b Borrar, \r OK
    std::string want;
  };
  const Case cases[] = {
      {"Spanish letters",
       "BEGO\xA5"
       "A\r",
       "BEGO\xA5"
       "A"},
      {"Borrar takes the last letter", "IN\x90X\bS\r", "IN\x90S"},
      {"the ninth letter is ignored", "ABCDEFGHI\r", "ABCDEFGH"},
      {"OK first", "\r", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    platform::state().touchPointer = true;  // the portrait that opened the field was tapped
    Script s = NewScript();
    TapKeys(s, c.taps);
    EXPECT_EQ(Type(s), c.want);
    EXPECT_FALSE(KeyboardShows());
    EXPECT_TRUE(Filled(10, 63, 310, 160, kGround));  // the screen under the keyboard is back
  }
}

TEST_F(Keyboard, AClickOnTheFieldBringsItForTheMouse) {
  Frame before{}, shown{};
  Script s = NewScript();
  s.Wait(5).Shot(before).Click(kX + 20, kY + 5).Wait(5).Shot(shown);
  auto [ux, uy] = KeyMiddle(0x9A);
  s.Click(ux, uy).Char('l').Enter();  // a click and a key together
  EXPECT_EQ(Type(s), "\x9AL");
  EXPECT_EQ(before[100 * platform::kWidth + 160], kGround);
  EXPECT_NE(shown[100 * platform::kWidth + 160], kGround);
  ExpectGolden("text_field_keyboard", shown);
}

TEST_F(Keyboard, APressElsewhereEndsTheFieldWithItsText) {
  platform::state().touchPointer = true;
  Script s = NewScript();
  TapKeys(s, "LUZ");
  s.Down(300, 10);
  EXPECT_EQ(Type(s), "LUZ");
  EXPECT_FALSE(KeyboardShows());
  // The press stays for the screen's widgets to take.
  EXPECT_TRUE(platform::state().mouseLeft);
}

TEST_F(Keyboard, APressThatSlidesOffAKeyTypesNothing) {
  platform::state().touchPointer = true;
  Script s = NewScript();
  auto [ax, ay] = KeyMiddle('A');
  auto [bx, by] = KeyMiddle('B');
  s.Down(ax, ay).Move(bx, by).Up();
  TapKeys(s, "C\r");
  EXPECT_EQ(Type(s), "C");
}

TEST_F(Keyboard, TypedKeysBringNoKeyboard) {
  Script s = NewScript();
  s.Type("ANA").Wait(5).Enter();
  EXPECT_EQ(Type(s), "ANA");
  EXPECT_TRUE(Filled(10, 63, 310, 160, kGround));  // no keyboard came
}

}  // namespace

/*
 * Checks the conversion between UTF-8 and code page 850 in both directions. Single letters are
 * compared with their known bytes, then whole texts, the 256 byte values and broken input go
 * through the same two functions.
 */
#include "platform/files/cp850.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp850, SpanishLettersAndSigns) {
  struct Case {
    const char* utf8;
    uint8_t code;
  } cases[] = {{"á", 0xA0}, {"é", 0x82}, {"í", 0xA1}, {"ó", 0xA2}, {"ú", 0xA3}, {"ü", 0x81}, {"ñ", 0xA4}, {"É", 0x90}, {"Ü", 0x9A}, {"Ñ", 0xA5}, {"¿", 0xA8}, {"¡", 0xAD}, {"²", 0xFD}, {"º", 0xA7}, {"ª", 0xA6}, {"°", 0xF8}, {"Á", 0xB5}, {"Í", 0xD6}, {"Ó", 0xE0}, {"Ú", 0xE9}};
  for (const Case& c : cases) {
    std::string cp = platform::Utf8ToCp850(c.utf8);
    ASSERT_EQ(cp.size(), 1u) << c.utf8;
    EXPECT_EQ(static_cast<uint8_t>(cp[0]), c.code) << c.utf8;
    EXPECT_EQ(platform::Cp850ToUtf8(cp), c.utf8) << c.utf8;
  }
}

TEST(Cp850, WholeTextsAndRoundTrips) {
  EXPECT_EQ(platform::Utf8ToCp850("África"),
            "\xB5"
            "frica");
  // Curly quotes and the long dash come out as their plain forms, so a text holding them would not
  // survive a round trip.
  EXPECT_EQ(platform::Utf8ToCp850("“Sí” – no"), "\"S\xA1\" - no");
  EXPECT_EQ(platform::Utf8ToCp850("Información"), "Informaci\xA2n");
  EXPECT_EQ(platform::Utf8ToCp850("¿Cuál? 12 km²"),
            "\xA8"
            "Cu\xA0l? 12 km\xFD");
  // Every byte of the page survives a round trip through UTF-8.
  for (int b = 0; b < 256; ++b) {
    std::string one(1, static_cast<char>(b));
    EXPECT_EQ(platform::Utf8ToCp850(platform::Cp850ToUtf8(one)), one) << b;
  }
  // Broken UTF-8 becomes '?' without reading past the end.
  EXPECT_EQ(platform::Utf8ToCp850("a\xC3"), "a?");
  // The bad byte costs only itself and the b after it is kept. The literal is split because b is a
  // hexadecimal digit.
  EXPECT_EQ(platform::Utf8ToCp850("\xFF"
                                  "b"),
            "?b");
  // Three bytes of UTF-8 make one character, and so one question mark.
  EXPECT_EQ(platform::Utf8ToCp850("€"), "?");
}

}  // namespace

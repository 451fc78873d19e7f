// The font covers every character the program can show: the texts in the
// data files and the screen texts in the program's sources.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "data/font_file.h"
#include "platform/files/cp850.h"
#include "tests/assets/support.h"

namespace {

using assettest::kAssets;
using assettest::kSource;
using assettest::ReadAsset;

struct Font {
  platform::FontRecord rec = data::ReadFont(kAssets + "LETRAS.SET");
  std::string Glyph(uint8_t c) const {
    return std::string(rec.begin() + 2 + 16 * c, rec.begin() + 2 + 16 * c + rec[1]);
  }
  bool Blank(uint8_t c) const { return Glyph(c).find_first_not_of('\0') == std::string::npos; }
};

// Every code page 850 byte that a source text can put on screen: the
// UTF-8 characters of its string literals and its "\xNN" escapes.
void CollectLiterals(const std::string& text, std::set<uint8_t>& used) {
  bool in_string = false;
  std::string literal;
  for (size_t i = 0; i < text.size(); ++i) {
    char ch = text[i];
    if (!in_string) {
      if (ch == '/' && i + 1 < text.size() && text[i + 1] == '/') {
        i = text.find('\n', i);
        if (i == std::string::npos) break;
      } else if (ch == '\'' && i + 2 < text.size()) {
        i += text[i + 1] == '\\' ? 3 : 2;  // a character literal
      } else if (ch == '"') {
        in_string = true;
        literal.clear();
      }
      continue;
    }
    if (ch == '\\' && i + 1 < text.size()) {
      if (text[i + 1] == 'x') {
        size_t end = i + 2;
        while (end < text.size() && end < i + 4 && std::isxdigit(static_cast<unsigned char>(text[end]))) ++end;
        used.insert(static_cast<uint8_t>(std::stoi(text.substr(i + 2, end - i - 2), nullptr, 16)));
        i = end - 1;
      } else {
        ++i;
      }
    } else if (ch == '"') {
      in_string = false;
      for (uint8_t c : platform::Utf8ToCp850(literal)) used.insert(c);
    } else {
      literal += ch;
    }
  }
}

TEST(Font, SixByEightWithEverySpanishCharacter) {
  Font f;
  EXPECT_EQ(f.rec[0], 6);
  EXPECT_EQ(f.rec[1], 8);
  // Each accented letter is drawn, and differs from its plain letter.
  const std::string spanish = "áéíóúüñÑÉÜÁÍÓÚ¿¡²ºª°";
  const std::string plain = "aeiouunNEUAIOU?!2oa";
  std::string cp = platform::Utf8ToCp850(spanish);
  ASSERT_EQ(cp.size(), 20u);
  std::set<std::string> shapes;
  for (size_t i = 0; i < cp.size(); ++i) {
    uint8_t c = static_cast<uint8_t>(cp[i]);
    EXPECT_FALSE(f.Blank(c)) << int(c);
    if (i < plain.size()) {
      EXPECT_NE(f.Glyph(c), f.Glyph(static_cast<uint8_t>(plain[i]))) << int(c);
    }
    shapes.insert(f.Glyph(c));
  }
  EXPECT_EQ(shapes.size(), cp.size());
  // Every printable character has a glyph of its own.
  for (int c = 33; c < 255; ++c) EXPECT_FALSE(f.Blank(static_cast<uint8_t>(c))) << c;
  EXPECT_TRUE(f.Blank(' '));
  // Only the top 6 bits are drawn: nothing may hide in the other two.
  for (int b = 2; b < 4098; ++b) EXPECT_EQ(f.rec[b] & 0x03, 0) << "byte " << b;
}

TEST(Font, DescendersReachBelowTheBaselineFromTheXHeight) {
  Font f;
  auto rows = [&](char c) {
    const std::string g = f.Glyph(static_cast<uint8_t>(c));
    const size_t first = g.find_first_not_of('\0'), last = g.find_last_not_of('\0');
    return std::pair<size_t, size_t>{first, last};
  };
  const auto [xHeight, baseline] = rows('o');
  for (char c : std::string("gpqy")) {
    EXPECT_EQ(rows(c).first, xHeight) << c << " starts on the x-height, as o does";
    EXPECT_EQ(rows(c).second, baseline + 1) << c << " goes below the baseline";
  }
  EXPECT_EQ(rows('j').second, baseline + 1);
  // p keeps its bowl on the baseline: its row there is o's bottom closed.
  EXPECT_NE(f.Glyph('p')[baseline] & 0x70, 0);
}

TEST(Font, CoversEveryTextOfTheGame) {
  Font f;
  std::set<uint8_t> used;
  for (const char* name : {"MANUAL.DOC", "RECORDS.DAT", "PAISES.NDX", "PAISES.DBF"})
    for (uint8_t c : ReadAsset(name)) used.insert(c);
  namespace fs = std::filesystem;
  for (const char* layer : {"platform", "data", "toolkit", "quiz", "game", "options", "shell"}) {
    if (!fs::exists(kSource + "/" + layer)) continue;
    for (const auto& e : fs::recursive_directory_iterator(kSource + "/" + layer)) {
      if (e.path().parent_path().filename() == "backend") continue;  // window titles, not the font's
      auto ext = e.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(e.path());
      std::stringstream ss;
      ss << in.rdbuf();
      CollectLiterals(ss.str(), used);
    }
  }
  for (uint8_t c : used) {
    if (c < 32 || c == ' ' || c == 255) continue;  // line ends, separators, blanks
    EXPECT_FALSE(f.Blank(c)) << "no glyph for code " << int(c);
  }
}

}  // namespace

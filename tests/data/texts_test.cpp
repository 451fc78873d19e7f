// The screen-text catalogues: what the compiled texts hold, the chosen
// language, values filled in, and the build refusing a broken catalogue.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/state.h"
#include "data/texts.h"
#include "platform/cp850.h"
#include "tests/common/files.h"
#include "tests/common/run.h"

namespace {

namespace fs = std::filesystem;
using data::TextId;

TEST(Texts, EveryTextIsWrittenInCodePage850AndMarksOneHotLetterAtMost) {
  for (const data::Catalogue& c : data::Catalogues()) {
    // Ids index the texts directly, so a catalogue of another length would pair ids with wrong
    // texts or run past the end; the assertion stops before the loop does that.
    ASSERT_EQ(c.texts.size(), static_cast<size_t>(data::kTextCount)) << c.code;
    for (size_t i = 0; i < c.texts.size(); ++i) {
      const std::string_view text = c.texts[i];
      const std::string_view name = data::TextName(static_cast<TextId>(i));
      // A character that page 850 lacks can't come back as itself, so the round trip is equal only
      // for texts the page can hold.
      EXPECT_EQ(platform::Cp850ToUtf8(platform::Utf8ToCp850(text)), text) << c.code << " " << name;
      EXPECT_FALSE(text.empty() || text.front() == ' ' || text.back() == ' ') << name << ": blanks are the layout's";
      int marks = 0;
      for (size_t k = 0; k + 1 < text.size(); ++k) {
        if (text[k] != '&') continue;
        // A doubled ampersand is not a mark, and both characters are stepped over so that the
        // second isn't taken for one: "&Jugar" counts one mark, "A && B" none.
        if (text[k + 1] == '&') {
          ++k;
          continue;
        }
        ++marks;
        EXPECT_NE(text[k + 1], ' ') << name;
      }
      EXPECT_LE(marks, 1) << c.code << " " << name;
    }
  }
  EXPECT_EQ(data::Catalogues()[0].code, data::kDefaultLanguage);
}

TEST(Texts, ShowTheChosenLanguageInCodePage850WithTheirValues) {
  // The chosen language is shared state, so it is reset before the checks and again at the end for
  // the tests that follow.
  data::ResetState();
  EXPECT_EQ(data::Language(), "es");
  // The literal is split because D is a hex digit and would otherwise be read as part of the \x90
  // escape.
  EXPECT_EQ(data::Text(TextId::kCreditsTitle), "CR\x90" "DITOS");
  EXPECT_EQ(data::Text(TextId::kCreditsVersion, {"1.0.1"}), "Versi\xA2n 1.0.1");
  // Searching backwards from position 0 can only match at the start, so this checks the opening
  // sentence and leaves the rest of the text open.
  EXPECT_EQ(data::Text(TextId::kSaveFailed, {"CONFIG.DAT", "sobra"}).rfind("No se pudo grabar CONFIG.DAT.", 0), 0u);
  EXPECT_EQ(data::Text(TextId::kCreditsVersion, {}), "Versi\xA2n {}");  // no value: the mark stays
  // A refused code leaves the language as it was.
  EXPECT_FALSE(data::ChooseLanguage("xx"));
  EXPECT_EQ(data::Language(), "es");
  EXPECT_TRUE(data::ChooseLanguage("es"));
  EXPECT_EQ(data::Text(TextId::kMenuPlay), "&Jugar");
  EXPECT_EQ(data::TextName(TextId::kMenuPlay), "MenuPlay");
  data::ResetState();
}

// Runs the catalogue compiler on catalogues written here.
tests::RunResult Compile(const fs::path& dir, const std::string& es, const std::string& other = "") {
  fs::create_directories(dir / "texts");
  // The stream is a temporary, closed at the end of the statement, so the file is complete before
  // CMake reads it.
  std::ofstream(dir / "texts" / "es.txt", std::ios::binary) << es;
  // With no second text only es.txt exists, and the compiler sees a single language.
  if (!other.empty()) std::ofstream(dir / "texts" / "xx.txt", std::ios::binary) << other;
  return tests::Run({"-DOUT=" + (dir / "out").string(), "-DSOURCE=" + (dir / "texts").string(), "-P",
                     std::string(TROTAMAPA_SOURCE_DIR) + "/cmake/texts.cmake"},
                    dir, {.program = CMAKE_PROGRAM});
}

TEST(TextCatalogues, CompileRowsWithTheirMarksAndSignsIntoIdsAndTexts) {
  const fs::path dir = tests::ScratchDir();
  const std::string es = "# comment\n\nPlay   &Jugar\nList   uno; dos [tres] \"cuatro\" \\ cinco\\nseis\n";
  const tests::RunResult r = Compile(dir, es, "Play  &Play\nList  one\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string ids = tests::ReadBytes(dir / "out/data/text_ids.h");
  EXPECT_NE(ids.find("kPlay,"), std::string::npos);
  // The comment and the blank line are no rows, so two ids remain.
  EXPECT_NE(ids.find("kTextCount = 2;"), std::string::npos);
  const std::string cpp = tests::ReadBytes(dir / "out/data/text_catalogues.cpp");
  // Semicolons and square brackets, which have a meaning in CMake lists, come out as octal
  // escapes: ; is \073, [ is \133 and ] is \135. Quotes and a lone backslash are escaped for C++,
  // while \n stays a line end.
  EXPECT_NE(cpp.find(R"("uno\073 dos \133tres\135 \"cuatro\" \\ cinco\nseis")"), std::string::npos) << cpp;
  EXPECT_NE(cpp.find(R"({"xx", k_xx})"), std::string::npos);
  fs::remove_all(dir);
}

TEST(TextCatalogues, RefuseABadRowATwiceGivenIdAndALanguageWithOtherIds) {
  struct Case {
    const char* es;
    const char* other;
    const char* says;
  };
  // Rows are counted from 1, and each bad row stands second, hence ":2:". The last case names no
  // row because the fault lies in the whole set of ids: xx.txt lacks Quit.
  const Case cases[] = {
      {"Play &Jugar\nplay_lower Jugar\n", "", "es.txt:2: a row is an id"},
      {"Play &Jugar\nLonely\n", "", "es.txt:2: a row is an id"},
      {"Play &Jugar\nPlay Otra vez\n", "", "es.txt:2: Play is given twice"},
      {"Play &Jugar\nQuit &Salir\n", "Play &Play\n", "xx.txt: its ids are not those of es.txt"},
  };
  for (const Case& c : cases) {
    const fs::path dir = tests::ScratchDir() / "case";
    const tests::RunResult r = Compile(dir, c.es, c.other);
    EXPECT_NE(r.exitCode, 0) << c.es;
    std::string said;  // CMake breaks its messages into lines
    // Folds each run of blanks and line ends into one blank and drops leading ones, so "given\n
    // twice" matches "given twice" wherever CMake wrapped it.
    for (char ch : r.err)
      if (!(ch == ' ' || ch == '\n') || (!said.empty() && said.back() != ' ')) said += ch == '\n' ? ' ' : ch;
    EXPECT_NE(said.find(c.says), std::string::npos) << r.err;
    // Each case starts from an empty folder, so no catalogue or output of one reaches the next.
    fs::remove_all(dir);
  }
}

}  // namespace

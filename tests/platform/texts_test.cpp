// The screen-text catalogues: what the compiled texts hold, the chosen
// language, values filled in, and the build refusing a broken catalogue.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files/cp850.h"
#include "platform/platform.h"
#include "platform/state.h"
#include "platform/texts.h"
#include "tests/common/files.h"
#include "tests/common/run.h"

namespace {

namespace fs = std::filesystem;
using platform::TextId;

TEST(Texts, EveryTextIsWrittenInCodePage850AndMarksOneHotLetterAtMost) {
  for (const platform::Catalogue& c : platform::Catalogues()) {
    // Stops the test on a wrong count, since the index below is used as a TextId.
    ASSERT_EQ(c.texts.size(), static_cast<size_t>(platform::kTextCount)) << c.code;
    for (size_t i = 0; i < c.texts.size(); ++i) {
      const std::string_view text = c.texts[i];
      const std::string_view name = platform::TextName(static_cast<TextId>(i));
      // A character that code page 850 lacks would not survive the way there and back.
      EXPECT_EQ(platform::Cp850ToUtf8(platform::Utf8ToCp850(text)), text) << c.code << " " << name;
      EXPECT_FALSE(text.empty() || text.front() == ' ' || text.back() == ' ') << name << ": blanks are the layout's";
      int marks = 0;
      for (size_t k = 0; k + 1 < text.size(); ++k) {
        if (text[k] != '&') continue;
        // A doubled sign is a plain ampersand and is passed over as a pair, so "A && &B" counts
        // one mark, the one before B.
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
  // The default language has to be the first catalogue.
  EXPECT_EQ(platform::Catalogues()[0].code, platform::kDefaultLanguage);
}

TEST(Texts, FillTheirValuesInOrderOrWhereTheyAreNumbered) {
  struct Case {
    const char* text;
    std::initializer_list<std::string_view> values;
    const char* want;
  };
  // Numbers count from 1. A mark stays as written when it has no value, as "{3}" does with one
  // value given, or when it holds no number, as "{x}".
  const Case cases[] = {
      {"{} y {}", {"A", "B"}, "A y B"},
      {"{2} et {1}", {"A", "B"}, "B et A"},
      {"{2}, {}", {"A", "B", "C"}, "B, C"},  // "{}" goes on after the last one used
      {"{} {} {}", {"A"}, "A {} {}"},
      {"{3}", {"A"}, "{3}"},
      {"{x} {", {"A"}, "{x} {"},
      {"50 %", {}, "50 %"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::FillText(c.text, c.values), c.want) << c.text;
}

TEST(Texts, ShowTheChosenLanguageInCodePage850WithTheirValues) {
  platform::ResetState();
  EXPECT_EQ(platform::Language(), "es");
  // The literal is split because a hex escape takes in all the hex digits after it, and the "d" of
  // "ditos" is one. The "E" of "Empate" below needs the same, while the "n" after \xA2 does not.
  EXPECT_EQ(platform::Text(TextId::kCreditsTitle),
            "Cr\x82"
            "ditos");
  EXPECT_EQ(platform::Text(TextId::kCreditsVersion, {"1.0.1"}), "Versi\xA2n 1.0.1");
  // rfind from position 0 tests only how the text begins; where the second value lands is left
  // open.
  EXPECT_EQ(platform::Text(TextId::kSaveFailed, {"CONFIG.DAT", "sobra"}).rfind("No se pudo guardar CONFIG.DAT.", 0), 0u);
  EXPECT_EQ(platform::Text(TextId::kCreditsVersion, {}), "Versi\xA2n {}");  // no value: the mark stays
  EXPECT_EQ(platform::Text(TextId::kResultsTie, {"ANA, BETO", "CARLA"}),
            "\xAD"
            "Empate entre ANA, BETO y CARLA!");
  // An unknown code is refused and the language in use stays.
  EXPECT_FALSE(platform::ChooseLanguage("xx"));
  EXPECT_EQ(platform::Language(), "es");
  EXPECT_TRUE(platform::ChooseLanguage("es"));
  // The hot letter's mark is still in the text handed out.
  EXPECT_EQ(platform::Text(TextId::kMenuPlay), "&Jugar");
  EXPECT_EQ(platform::TextName(TextId::kMenuPlay), "MenuPlay");
  platform::ResetState();
}

TEST(Texts, WrapTextBreaksAtBlanksWithinTheWidthAndAtEachLineBreak) {
  using Lines = std::vector<std::string>;
  struct Case {
    const char* text;
    int width;
    Lines want;
  };
  // The width counts bytes, one a character in code page 850: "Debes responder por" has 19, and "
  // lo" would make 22, past 20. A word longer than the width gets a line of its own, uncut. Two
  // line breaks in a row leave an empty line, and an empty text still gives one line.
  const Case cases[] = {
      {"Debes responder por lo menos 1 pregunta antes de viajar a otro pa\xA1s.", 20, {"Debes responder por", "lo menos 1 pregunta", "antes de viajar a", "otro pa\xA1s."}},
      {"uno dos", 7, {"uno dos"}},  // exactly the width
      {"uno dos", 6, {"uno", "dos"}},
      {"  uno   dos  ", 20, {"uno dos"}},  // blanks between words are one
      {"superlargo y", 4, {"superlargo", "y"}},
      {"uno\ndos tres\n\nfin", 20, {"uno", "dos tres", "", "fin"}},
      {"", 10, {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::WrapText(c.text, c.width), c.want) << c.text;
}

// A language's own data files stand in the data folder's folder of its
// code; what it lacks comes from the data folder itself.
TEST(Texts, ALanguageReadsItsOwnDataFilesFirst) {
  const fs::path dir = tests::ScratchDir();
  fs::create_directories(dir / "xx");
  // The only data file made here. PAISES.DBF is in neither folder, so its check shows that the
  // data folder's path comes back without the file having to exist.
  std::ofstream(dir / "xx" / "MANUAL.DOC") << "x";
  platform::ResetState();
  platform::state().dataDir = dir.string();
  // There is no catalogue "xx" for ChooseLanguage to accept, so the folder is set directly.
  platform::SetLanguageDir("xx");
  EXPECT_EQ(platform::DataFile("MANUAL.DOC"), (dir / "xx" / "MANUAL.DOC").string());
  EXPECT_EQ(platform::DataFile("PAISES.DBF"), (dir / "PAISES.DBF").string());
  ASSERT_TRUE(platform::ChooseLanguage("es"));  // Spanish: the data folder's own
  // The file in "xx" is still there, so this path shows that choosing Spanish dropped that folder.
  EXPECT_EQ(platform::DataFile("MANUAL.DOC"), (dir / "MANUAL.DOC").string());
  platform::ResetState();
  fs::remove_all(dir);
}

// Runs the catalogue compiler on catalogues written here.
tests::RunResult Compile(const fs::path& dir, const std::string& es, const std::string& other = "") {
  fs::create_directories(dir / "texts");
  // The unnamed stream closes at the end of the statement, so the catalogue is complete on disk
  // before CMake starts. Binary mode keeps the line breaks as given.
  std::ofstream(dir / "texts" / "es.txt", std::ios::binary) << es;
  if (!other.empty()) std::ofstream(dir / "texts" / "xx.txt", std::ios::binary) << other;
  // CMake wants its -D definitions before -P, or the script does not see them.
  return tests::Run({"-DOUT=" + (dir / "out").string(), "-DSOURCE=" + (dir / "texts").string(), "-P",
                     std::string(TROTAMAPA_SOURCE_DIR) + "/cmake/texts.cmake"},
                    dir, {.program = CMAKE_PROGRAM});
}

TEST(TextCatalogues, CompileRowsWithTheirMarksAndSignsIntoIdsAndTexts) {
  const fs::path dir = tests::ScratchDir();
  // In the file itself this row has a lone backslash before "cinco" and a backslash with an n
  // before "seis": the first must come out as a backslash, the second as a line break.
  const std::string es = "# comment\n\nPlay   &Jugar\nList   uno; dos [tres] \"cuatro\" \\ cinco\\nseis\n";
  const tests::RunResult r = Compile(dir, es, "Play  &Play\nList  one\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string ids = tests::ReadBytes(dir / "out/platform/text_ids.h");
  EXPECT_NE(ids.find("kPlay,"), std::string::npos);
  EXPECT_NE(ids.find("kTextCount = 2;"), std::string::npos);
  const std::string cpp = tests::ReadBytes(dir / "out/platform/text_catalogues.cpp");
  // Semicolons and square brackets have a meaning in CMake lists, and they come out as octal
  // escapes. Those end after three digits, so the text that follows cannot run into them.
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
  // The faults in the first three cases stand in the second row, and the message must name that
  // line. An id starting with a small letter and an id without a text get the same message.
  // Differing ids concern a whole catalogue, so only the file is named.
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
    // Joins the message again: a run of blanks and line breaks becomes one blank, and those at the
    // start are dropped, so "a row\n  is" reads "a row is".
    for (char ch : r.err)
      if (!(ch == ' ' || ch == '\n') || (!said.empty() && said.back() != ' ')) said += ch == '\n' ? ' ' : ch;
    EXPECT_NE(said.find(c.says), std::string::npos) << r.err;
    // Compile writes xx.txt only when it is given one, so a file left by an earlier case would be
    // compiled with the next.
    fs::remove_all(dir);
  }
}

}  // namespace

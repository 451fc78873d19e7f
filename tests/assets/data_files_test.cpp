// The first-run data files and the texts the program words, read back
// through the game's readers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "data/config_file.h"
#include "data/manual_file.h"
#include "data/records_file.h"
#include "platform/files/cp850.h"
#include "shell/scrambled_texts.h"
#include "shell/start_up.h"
#include "tests/assets/support.h"
#include "tests/common/files.h"
#include "tests/common/run.h"

namespace {

using assettest::kAssets;
using assettest::ReadAsset;

// Undoes a shift that grows with the position: the first byte loses 1, the second 2, and so on. A
// stored "Kw" comes back as "Ju", since 75 - 1 = 74 and 119 - 2 = 117.
std::string Unscramble(std::string_view s) {
  std::string out(s);
  // The cast to char keeps the low byte, so a difference below zero wraps: 2 at index 4 gives 253.
  for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char>(static_cast<uint8_t>(out[i]) - (i + 1));
  return out;
}

TEST(FirstRunFiles, ConfigurationMakesAGoodFirstGame) {
  data::Config c = data::ReadConfig(kAssets + "CONFIG.DAT");
  for (int k = 1; k <= 15; ++k) EXPECT_EQ(c.flags[k], 1) << "flag " << k;
  EXPECT_EQ(c.jokersAtStart, 3);
  EXPECT_EQ(c.moneyAtStart, 500);
  EXPECT_EQ(c.failureLimit, 5);
  EXPECT_EQ(c.origin, 1);
  EXPECT_EQ(c.portChoice, 1);
  EXPECT_EQ(c.interruptChoice, 4);
  EXPECT_EQ(c.dmaChoice, 2);
  EXPECT_EQ(c.musicFlag, 1);
  EXPECT_EQ(c.effectsFlag, 1);
}

TEST(FirstRunFiles, RecordsHoldTenLinesBestFirst) {
  auto raw = ReadAsset("RECORDS.DAT");
  int lines = 0;
  // Writing the bound as i + 1 keeps an empty file out of the loop, where size() - 1 would wrap to
  // a huge number.
  for (size_t i = 0; i + 1 < raw.size(); ++i) lines += raw[i] == '\r' && raw[i + 1] == '\n';
  EXPECT_EQ(lines, 10);
  data::RecordsTable t = data::ReadRecords(kAssets + "RECORDS.DAT");
  for (int i = 1; i <= data::kRecords; ++i) {
    EXPECT_LE(t.names[i].size(), 8u);
    // Entry 1 has no line before it in the table, which counts from 1. Equal scores may follow
    // each other.
    if (i > 1) {
      EXPECT_GE(t.scores[i - 1], t.scores[i]);
    }
    // Capitals as the name field keeps them: A to Z and the Spanish ones.
    for (char ch : t.names[i]) EXPECT_EQ(platform::NameCapital(static_cast<uint8_t>(ch)), static_cast<uint8_t>(ch)) << t.names[i];
  }
}

TEST(FirstRunFiles, ManualFitsTheViewer) {
  auto raw = ReadAsset("MANUAL.DOC");
  ASSERT_FALSE(raw.empty());
  for (size_t i = 0; i < raw.size(); ++i)
    if (raw[i] == '\n') {
      // The test of i comes first, so a file that opens with a line feed fails here without
      // reading before the buffer.
      ASSERT_TRUE(i > 0 && raw[i - 1] == '\r') << "every line ends in CR LF";
    }
  data::Manual m = data::ReadManual(kAssets + "MANUAL.DOC");
  EXPECT_GT(m.count, 150);
  EXPECT_LE(m.count, data::kManualLines);
  bool structure = false;
  for (int i = 1; i <= m.count; ++i) {
    EXPECT_LE(m.lines[i].size(), static_cast<size_t>(data::kManualWidth)) << "line " << i;
    // One line holding the number whole is enough; digits split over two lines would not be found.
    structure |= m.lines[i].find("187") != std::string::npos;
  }
  EXPECT_TRUE(structure) << "the manual names the fixed structure of 187 places";
}

TEST(WordedTexts, ScrambledLinesUnscrambleToTheirLengths) {
  // The length is in code page 850 bytes, where the accented letter takes one; in UTF-8 the same
  // text has 25.
  EXPECT_EQ(shell::kMenuLineScrambled.size(), 24u);
  const size_t limits[8] = {29, 14, 47, 47, 47, 47, 47, 47};
  ASSERT_EQ(std::size(shell::kCreditLinesScrambled), 8u);
  // The shift changes values and not lengths, so the limits can be checked on the scrambled text.
  for (int i = 0; i < 8; ++i) EXPECT_LE(shell::kCreditLinesScrambled[i].size(), limits[i]) << i + 1;
  EXPECT_EQ(Unscramble(shell::kMenuLineScrambled), platform::Utf8ToCp850("Juego libre de geografía"));
}

TEST(WordedTexts, FarewellLinesFitTheTextScreen) {
  const std::string text = shell::FarewellText();
  // Searching backwards from position 0 can match only at the very start, which makes this a
  // prefix test.
  EXPECT_EQ(text.rfind(platform::Utf8ToCp850("Agradecimientos a:\n       a quienes publican datos libres"), 0), 0u);
  std::istringstream lines(text);
  int n = 0;
  // One byte is one column in code page 850. A line feed at the end of the text adds no extra
  // empty line to n.
  for (std::string line; std::getline(lines, line); ++n) EXPECT_LE(line.size(), 80u) << line;
  EXPECT_EQ(n, 12);
}

}  // namespace

namespace {

TEST(FirstRunFiles, ManualSpellsRight) {
  // Both the program and the dictionary are needed; if either is missing, the test is skipped and
  // does not fail.
  if (!std::filesystem::exists("/usr/bin/hunspell") || !std::filesystem::exists("/usr/share/hunspell/es_ES.dic"))
    GTEST_SKIP() << "hunspell with its Spanish dictionary is not installed";
  const tests::RunResult r =
      tests::Run({assettest::kSource + "/tools/manual/check-spelling"}, tests::ScratchDir(), {.program = "/bin/sh"});
  EXPECT_EQ(r.exitCode, 0) << "hunspell flags words of tools/manual/manual.txt:\n"
                           << r.out << r.err;
}

}  // namespace

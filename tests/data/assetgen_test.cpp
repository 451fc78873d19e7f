// The asset generator as its users run it: sources in, data files out, and
// dump printing them back as sources.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "data/country_database.h"
#include "data/font_file.h"
#include "data/palette_file.h"
#include "data/records_file.h"
#include "tests/common/run.h"
#include "tests/data/support/files.h"

namespace {

// Drives the built tool on files in the scratch directory. A test writes its sources there, calls
// Run, then checks the exit code, the captured output and the file produced. Dumps are fed back
// through the tool to show that a round trip loses nothing.
class Assetgen : public testdata::FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    tool_ = std::string(TROTAMAPA_BINARY_DIR) + "/tools/assetgen/assetgen";
    // A skip in SetUp also keeps the test's body from running.
    if (!std::filesystem::exists(tool_)) GTEST_SKIP() << "assetgen not built";
  }
  // Runs the tool in the scratch directory; returns its exit code, with
  // standard output and error in out_ and err_.
  int Run(const std::string& args) {
    // Splits at white space only, with no quoting, so an argument or file name in args cannot hold
    // a blank.
    std::istringstream words(args);
    std::vector<std::string> argv{std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
    const tests::RunResult r = tests::Run(argv, dir_, {.program = tool_, .cwd = dir_});
    out_ = r.out;
    err_ = r.err;
    // The captured output lands in dir_ too; its text is already in out_ and err_, so the files
    // are taken away again.
    std::filesystem::remove(Path("stdout.txt"));
    std::filesystem::remove(Path("stderr.txt"));
    return r.exitCode;
  }
  std::string tool_, out_, err_;
};

TEST_F(Assetgen, PaletteFromEitherFormAndDumpedBack) {
  // Three numbers fill the next colour, four name the index first. A colour takes three bytes, so
  // colour 1 starts at p[3], colour 10 at p[30], and colour 11, which no line sets, is 0 at p[33].
  Write("a.txt", "# interface\n0 0 0\n63 63 63\n\n10 1 2 3\n");
  ASSERT_EQ(Run("palette a.txt A.PAL"), 0) << err_;
  platform::Palette p = data::ReadPalette(Path("A.PAL"));
  EXPECT_EQ(p[3], 63);
  EXPECT_EQ(p[30], 1);
  EXPECT_EQ(p[33], 0);
  ASSERT_EQ(Run("dump A.PAL"), 0);
  // dump prints to standard output, so out_ serves as the source of the second build.
  Write("b.txt", out_);
  ASSERT_EQ(Run("palette b.txt B.PAL"), 0) << err_;
  EXPECT_EQ(Read("B.PAL"), Read("A.PAL"));
  Write("c.txt", "1 2 64\n");
  EXPECT_EQ(Run("palette c.txt C.PAL"), 1);
  EXPECT_EQ(err_, "assetgen: c.txt line 1: level 64 outside 0..63\n");
  Write("c.txt", "256 1 2 3\n");
  EXPECT_EQ(Run("palette c.txt C.PAL"), 1);
  EXPECT_EQ(err_, "assetgen: c.txt line 1: colour index 256 outside 0..255\n");
  // Neither of the two refused sources may leave an output file behind.
  EXPECT_FALSE(std::filesystem::exists(Path("C.PAL")));
}

TEST_F(Assetgen, FontGlyphsAndDump) {
  Write("f.txt", "6 3\ncode 65\n.##...\n#..#\n######\n\ncode 253\n##\n..\n");
  EXPECT_EQ(Run("font f.txt F.SET"), 1);
  EXPECT_EQ(err_, "assetgen: f.txt line 7: glyph 253 has too few rows\n");
  Write("f.txt", "6 3\ncode 65\n.##...\n#..#\n######\n\ncode 253\n##\n..\n.#\n");
  ASSERT_EQ(Run("font f.txt F.SET"), 0) << err_;
  platform::FontRecord f = data::ReadFont(Path("F.SET"));
  EXPECT_EQ(f[0], 6);
  EXPECT_EQ(f[1], 3);
  // After the width and height each code has 16 bytes, so row r of glyph c is at 2 + 16 * c + r.
  // The leftmost pixel is the top bit: .##... is 01100000, 0x60, and the short row #..# is
  // 10010000, 0x90.
  EXPECT_EQ(f[2 + 16 * 65], 0x60);
  EXPECT_EQ(f[2 + 16 * 65 + 1], 0x90);
  EXPECT_EQ(f[2 + 16 * 65 + 2], 0xFC);
  EXPECT_EQ(f[2 + 16 * 253 + 2], 0x40);
  ASSERT_EQ(Run("dump F.SET"), 0);
  // The dump pads short rows with dots to the full width and leaves out the blank line between
  // glyphs.
  EXPECT_EQ(out_, "6 3\ncode 65\n.##...\n#..#..\n######\ncode 253\n##....\n......\n.#....\n");
  Write("g.txt", out_);
  ASSERT_EQ(Run("font g.txt G.SET"), 0) << err_;
  EXPECT_EQ(Read("G.SET"), Read("F.SET"));
  Write("h.txt", "6 3\ncode 65\n#######\n");
  EXPECT_EQ(Run("font h.txt H.SET"), 1);
  EXPECT_EQ(err_, "assetgen: h.txt line 3: row wider than 6 pixels\n");
}

TEST_F(Assetgen, CountryDatabaseFromCsv) {
  std::string csv = "area,capital,density,urban,government,ethnic,religion,import,export,farm\n";
  // The capital is quoted because it holds a comma. The government's literal is split after \xBA
  // because the b of "blica" would otherwise be read as one more hex digit.
  for (int k = 1; k <= 187; ++k)
    csv += std::to_string(k) +
           ",\"Bogot\xC3\xA1, D.C.\",9,50.5,Rep\xC3\xBA"
           "blica,Mestizo,Cat\xC3\xB3lica,Maquinaria,Caf\xC3\xA9,Ma\xC3\xADz\n";
  Write("d.csv", csv);
  ASSERT_EQ(Run("dbf d.csv PAISES.DBF"), 0) << err_;
  // ReadCountryDatabase takes no path, which is why the output had to be named PAISES.DBF. The
  // UTF-8 texts of the source come back in code page 850: á is A0, é is 82.
  data::CountryFacts a = data::ReadCountryDatabase()[187];
  EXPECT_EQ(a[1], "187 km\xFD");
  EXPECT_EQ(a[2], "Bogot\xA0, D.C.");
  EXPECT_EQ(a[9], "Caf\x82");
  ASSERT_EQ(Run("dump PAISES.DBF"), 0);
  Write("e.csv", out_);
  ASSERT_EQ(Run("dbf e.csv E.DBF"), 0) << err_;
  EXPECT_EQ(Read("E.DBF"), Read("PAISES.DBF"));
  Write("d.csv", csv + "1,2,3,4,5,6,7,8,9,10\n");
  EXPECT_EQ(Run("dbf d.csv X.DBF"), 1);
  EXPECT_EQ(err_, "assetgen: d.csv: expected 187 rows, found 188\n");
}

TEST_F(Assetgen, ConfigRecordsAndManual) {
  // Blanks and commas both separate values, and # starts a comment. The first two lines hold 10 +
  // 5 values, so on the third 500 is value 17 and the closing -1 is value 24.
  Write("c.txt", "1 1 1 1 1 1 1 1 1 1  # categories\n1,1,1,1,1\n3 500 10 1 1 4 2 1 -1\n");
  ASSERT_EQ(Run("config c.txt CONFIG.DAT"), 0) << err_;
  ASSERT_EQ(Run("dump CONFIG.DAT"), 0);
  EXPECT_NE(out_.find("500  # 17 money at start\n"), std::string::npos) << out_;
  EXPECT_NE(out_.find("-1  # 24 sound effects\n"), std::string::npos) << out_;
  Write("r.csv", "score,name\n250,ANA\n99999,\"LU\xC3\x8dS\"\n");
  ASSERT_EQ(Run("records r.csv RECORDS.DAT"), 0) << err_;
  // The two records take 10 + 11 = 21 bytes: the score padded to five columns, the name, and the
  // line end.
  EXPECT_EQ(Read("RECORDS.DAT").substr(0, 21), "250  ANA\r\n99999LU\xD6S\r\n");
  Write("m.txt",
        "\xC2\xBF"
        "C\xC3\xB3mo?\n" +
            std::string(45, 'x') + "\n");
  // The second line has 45 characters, one more than the limit.
  EXPECT_EQ(Run("manual m.txt MANUAL.DOC"), 1);
  EXPECT_EQ(err_, "assetgen: Illegal function call: MANUAL.DOC line 2 longer than 44 characters\n");
  Write("m.txt",
        "\xC2\xBF"
        "C\xC3\xB3mo?\nfin\n");
  ASSERT_EQ(Run("manual m.txt MANUAL.DOC"), 0) << err_;
  EXPECT_EQ(Read("MANUAL.DOC"),
            "\xA8"
            "C\xA2mo?\r\nfin\r\n");
  EXPECT_EQ(Run("dump NADA.DOC"), 1);
  EXPECT_EQ(err_, "assetgen: File not found: NADA.DOC\n");
}

}  // namespace

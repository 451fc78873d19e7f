/*
 * Tests two text files of the data layer, the table of ten records and the manual. Each is saved
 * by its writer or written as raw bytes, then loaded and compared line by line. The two readers
 * differ in how they treat trouble: a missing or garbled records file gives an empty or partial
 * table, while a missing or empty manual is fatal. Places and lines are counted from 1 in both, so
 * index 0 is not used.
 */
#include <gtest/gtest.h>

#include "data/manual_file.h"
#include "data/records_file.h"
#include "tests/data/support/files.h"

namespace {

using testdata::FatalMessage;

class RecordsFile : public testdata::FilesTest {};

TEST_F(RecordsFile, WrittenInColumnsAndReadBack) {
  data::RecordsTable t;
  int32_t scores[] = {0, 99999, 12345, 250, 7, 0, 0, 0, 0, 0, 0};
  const char* names[] = {"", "ANA", "LUIS", "ANA", "PEDRO", "", "", "", "", "", ""};
  for (int i = 1; i <= 10; ++i) t.scores[i] = scores[i], t.names[i] = names[i];
  data::SaveRecords(t);
  // The score is written from the left in five columns and the name follows with no blank between,
  // so 250 becomes "250  ANA". Unused places are written too, as a zero and four blanks.
  EXPECT_EQ(Read("RECORDS.DAT"),
            "99999ANA\r\n12345LUIS\r\n250  ANA\r\n7    PEDRO\r\n0    \r\n0    \r\n0    \r\n0    \r\n0    \r\n0    \r\n");
  data::RecordsTable back = data::LoadRecords();
  EXPECT_EQ(back.scores, t.scores);
  EXPECT_EQ(back.names, t.names);
  EXPECT_EQ(back.lines[3], "250  ANA");
}

TEST_F(RecordsFile, ScoresKeptInFiveColumnsAndNamesCut) {
  data::RecordsTable t;
  // The score is held at 99999 and the negative one below at 0. The name loses its leading blanks
  // before it is cut to 8 letters; the other way round, "MARIAN" would be all that is left.
  t.scores[1] = 123456, t.names[1] = "  MARIANELA";
  t.scores[2] = -5, t.names[2] = "X";
  data::SaveRecords(t);
  // The first line takes 5 + 8 + 2 characters and the second 5 + 1 + 2, which makes 23.
  EXPECT_EQ(Read("RECORDS.DAT").substr(0, 23), "99999MARIANEL\r\n0    X\r\n");
}

TEST_F(RecordsFile, MissingOrShortFilesAreSafe) {
  data::RecordsTable t = data::LoadRecords();
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(t.scores[i], 0);
    EXPECT_EQ(t.names[i], "");
  }
  EXPECT_TRUE(Listing().empty()) << "reading never creates the file";
  // Two lines, one with leading zeros and one with a blank score; the rest missing.
  Write("RECORDS.DAT", "00300EVA\r\n     SOLO\r\nabc\r\n");
  t = data::LoadRecords();
  // The first five columns are read as a number, so the leading zeros vanish, and the rest of the
  // line is the name.
  EXPECT_EQ(t.scores[1], 300);
  EXPECT_EQ(t.names[1], "EVA");
  EXPECT_EQ(t.scores[2], 0);
  EXPECT_EQ(t.names[2], "");  // list input skips the leading blanks: "SOLO" fills columns 1..4
  EXPECT_EQ(t.scores[3], 0);
  EXPECT_EQ(t.scores[10], 0);
  data::SaveRecords(t);
  EXPECT_EQ(Read("RECORDS.DAT").substr(0, 10), "300  EVA\r\n");  // normalised
  // Garbage bytes give some table, never a crash.
  Write("RECORDS.DAT", std::string("\xFF\x00,\"\r\n\x1A 99", 10));
  // The length of 10 is given with the bytes because the second one is zero, where a plain literal
  // would end.
  t = data::LoadRecords();
  EXPECT_EQ(t.scores[1], 0);
}

class ManualFile : public testdata::FilesTest {
 protected:
  // Line i is filled with the letter i places after a, starting again after 26, so the first line
  // is made of b.
  static std::string Lines(int n, size_t width = 10, const char* end = "\r\n") {
    std::string s;
    for (int i = 1; i <= n; ++i) s += std::string(width, char('a' + i % 26)) + end;
    return s;
  }
};

TEST_F(ManualFile, LinesAsStored) {
  Write("MANUAL.DOC",
        "MANUAL DE USO\r\n\r\n  \xA8"
        "C\xA2mo se juega?\r\nfin sin salto");
  data::Manual m = data::LoadManual();
  // The last line counts although no line end follows it.
  EXPECT_EQ(m.count, 4);
  EXPECT_EQ(m.lines[1], "MANUAL DE USO");
  EXPECT_EQ(m.lines[2], "");
  EXPECT_EQ(m.lines[3],
            "  \xA8"
            "C\xA2mo se juega?");
  EXPECT_EQ(m.lines[4], "fin sin salto");
  EXPECT_EQ(m.lines[5], "");
  Write("MANUAL.DOC", "\r\n");
  // A lone line end is a manual of one empty line, which is accepted, unlike a file of no bytes.
  EXPECT_EQ(data::LoadManual().count, 1);
}

TEST_F(ManualFile, LimitsAndErrors) {
  // Both limits are met exactly here, so nothing may be cut.
  Write("MANUAL.DOC", Lines(600, 44));
  data::Manual m = data::LoadManual();
  EXPECT_EQ(m.count, 600);
  EXPECT_EQ(m.lines[600].size(), 44u);

  testing::internal::CaptureStderr();
  // Three lines one character too long and 620 short ones make 623, of which the last 23 are
  // dropped. Each kind of trouble gives one note, however many lines it touches.
  Write("MANUAL.DOC", Lines(3, 45) + Lines(620));
  m = data::LoadManual();
  std::string notes = testing::internal::GetCapturedStderr();
  EXPECT_EQ(m.count, 600);
  EXPECT_EQ(m.lines[1], std::string(44, 'b'));
  EXPECT_EQ(notes,
            "MANUAL.DOC: 3 lines cut to 44 characters\n"
            "MANUAL.DOC: longer than 600 lines, the rest is not shown\n");

  Write("MANUAL.DOC", "");
  EXPECT_EQ(FatalMessage([] { data::LoadManual(); }), "Input past end of file: MANUAL.DOC");
  std::filesystem::remove(Path("MANUAL.DOC"));
  EXPECT_EQ(FatalMessage([] { data::LoadManual(); }), "File not found: MANUAL.DOC");
}

TEST_F(ManualFile, WriterRoundTripAndLimits) {
  std::vector<std::string> lines = {"Uno", "", std::string(44, 'x'),
                                    "\xA1"
                                    "Adi\xA2s!"};
  data::WriteManual(Path("MANUAL.DOC"), lines);
  EXPECT_EQ(Read("MANUAL.DOC"), "Uno\r\n\r\n" + std::string(44, 'x') +
                                    "\r\n\xA1"
                                    "Adi\xA2s!\r\n");
  data::Manual m = data::LoadManual();
  ASSERT_EQ(m.count, 4);
  // Stored lines start at index 1, so the four of them are the range from 1 up to but not
  // including 5.
  EXPECT_EQ(std::vector<std::string>(m.lines.begin() + 1, m.lines.begin() + 5), lines);
  // Index 2 is the third line, and the message counts from 1. The writer refuses what the reader
  // would only cut.
  lines[2] += "y";
  EXPECT_EQ(FatalMessage([&] { data::WriteManual(Path("OUT.DOC"), lines); }),
            "Illegal function call: OUT.DOC line 3 longer than 44 characters");
  EXPECT_EQ(FatalMessage([&] { data::WriteManual(Path("OUT.DOC"), std::vector<std::string>(601, "a")); }),
            "Illegal function call: OUT.DOC has 601 lines, more than 600");
  // An empty list would make a file of no bytes, which LoadManual treats as fatal.
  EXPECT_EQ(FatalMessage([&] { data::WriteManual(Path("OUT.DOC"), {}); }),
            "Illegal function call: OUT.DOC has no lines");
}

}  // namespace

/*
 * Checks how fields and numbers are read from comma- and line-separated text, how values are
 * formatted for output, and how whole files are read and replaced. The parsing tests build their
 * input from bytes in memory, and each read moves that input on, so the order of calls decides
 * which field comes next. Failures are fatal errors whose exact message is compared. Only the last
 * test works in a scratch directory on disk.
 */
#include "data/text_file.h"

#include <gtest/gtest.h>

#include "tests/data/support/files.h"

namespace {

using testdata::FatalMessage;

// Reads exactly n fields and never asks whether input is left, so passing one more than the bytes
// hold provokes the end-of-file error: "a,b" with n = 3 fails on the third read.
std::vector<std::string> Texts(const std::string& bytes, int n) {
  data::TextInput in = data::TextInputFrom("T.TXT", bytes);
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.push_back(data::InputText(in));
  return out;
}

TEST(ListInput, TextFields) {
  struct Case {
    const char* bytes;
    std::vector<std::string> fields;
  } cases[] = {
      {"a,b\r\nc", {"a", "b", "c"}},
      {"   lead,  both  ,x", {"lead", "both", "x"}},                        // leading skipped, trailing trimmed
      {"\"Guinea, Rep.\",\"  kept  \"\r\n", {"Guinea, Rep.", "  kept  "}},  // quotes keep commas and blanks
      {"\"q\"  junk,next", {"q", "next"}},                                  // after the closing quote up to the comma
      {"a,,b", {"a", "", "b"}},                                             // empty field between commas
      {"one\rtwo\nthree\r\nfour", {"one", "two", "three", "four"}},         // CR, LF and CR LF
      {"\xA4\xFD\x90,\x01\x7F", {"\xA4\xFD\x90", "\x01\x7F"}},              // code page 850 bytes kept
      {"a\r\n\r\nb", {"a", "", "b"}},                                       // an empty line is an empty field
      {"\"open to line end\r\nnext", {"open to line end", "next"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Texts(c.bytes, static_cast<int>(c.fields.size())), c.fields) << c.bytes;
}

TEST(ListInput, Numbers) {
  struct Case {
    const char* bytes;
    std::vector<int> values;
  } cases[] = {
      {" 1 \r\n-2 \r\n 3 \r\n", {1, -2, 3}},  // the program's own form
      {"1,2,3", {1, 2, 3}},
      {"1 2\t3", {1, 2, 3}},                        // blanks end numbers
      {"1,\r\n\r\n  2", {1, 2}},                    // line ends before a number skipped
      {"1,,3", {1, 0, 3}},                          // empty field is 0
      {"2.5,3.5,-2.5,1e2,+7", {2, 4, -2, 100, 7}},  // nearest, halves to even
      {"32767,-32768", {32767, -32768}},
  };
  for (const Case& c : cases) {
    data::TextInput in = data::TextInputFrom("T.TXT", c.bytes);
    std::vector<int> got;
    for (size_t i = 0; i < c.values.size(); ++i) got.push_back(data::InputNumber(in, "value"));
    EXPECT_EQ(got, c.values) << c.bytes;
  }
}

TEST(ListInput, Errors) {
  // Numbers the values from 1 in the label, so the message shows which read failed: with "1,x2"
  // the first read succeeds and the second is reported as "value 2".
  auto number = [](const std::string& bytes, int n) {
    return FatalMessage([&] {
      data::TextInput in = data::TextInputFrom("T.TXT", bytes);
      for (int i = 0; i < n; ++i) data::InputNumber(in, "value " + std::to_string(i + 1));
    });
  };
  EXPECT_EQ(number("", 1), "Input past end of file: T.TXT");
  // A line of blanks is no empty field: blanks and line ends before a number are skipped, so the
  // second read runs into the end. Between commas, as in "1,,3", the missing number is 0 instead.
  EXPECT_EQ(number("1\r\n  \r\n", 2), "Input past end of file: T.TXT");
  EXPECT_EQ(number("1,x2", 2), "Illegal function call: T.TXT value 2 is not a number");
  EXPECT_EQ(number("12abc", 1), "Illegal function call: T.TXT value 1 is not a number");
  EXPECT_EQ(number("40000", 1), "Overflow: T.TXT value 1 out of range -32768..32767");
  EXPECT_EQ(FatalMessage([] { Texts("a,b", 3); }), "Input past end of file: T.TXT");
  EXPECT_EQ(FatalMessage([] { Texts("   ", 1); }), "Input past end of file: T.TXT");
}

// Unlike the field reader, commas and leading blanks stay in the text, and a last line without a
// line end still counts as a line.
TEST(ListInput, LineInput) {
  data::TextInput in = data::TextInputFrom("M.DOC", "uno, dos\r\n\r\n  tres");
  EXPECT_EQ(data::LineInput(in), "uno, dos");
  EXPECT_EQ(data::LineInput(in), "");
  EXPECT_EQ(data::LineInput(in), "  tres");
  EXPECT_TRUE(data::EndOfFile(in));
  EXPECT_EQ(FatalMessage([&] { data::LineInput(in); }), "Input past end of file: M.DOC");
}

TEST(ProgramOutput, IntegersAndTexts) {
  // A number that isn't negative gets a blank where the minus sign would stand, and a blank
  // follows every number.
  EXPECT_EQ(data::IntegerLine(0), " 0 \r\n");
  EXPECT_EQ(data::IntegerLine(250), " 250 \r\n");
  EXPECT_EQ(data::IntegerLine(-7), "-7 \r\n");
  // The smallest value has no positive counterpart in 32 bits, so negating it to print the digits
  // would overflow.
  EXPECT_EQ(data::IntegerLine(INT32_MIN), "-2147483648 \r\n");
  EXPECT_EQ(data::TextLine("MANUAL"), "MANUAL\r\n");
  EXPECT_EQ(data::QuotedField("Guinea, Rep.", "x"), "\"Guinea, Rep.\"");
  // A quote inside a field would end it early when read back: "a"b" would come back as a, with the
  // rest dropped up to the comma. The second argument only names the place in the message.
  EXPECT_EQ(FatalMessage([] { data::QuotedField("a\"b", "OUT.NDX record 1 name"); }),
            "Illegal function call: OUT.NDX record 1 name holds a double quote or line end");
}

class Files : public testdata::FilesTest {};

TEST_F(Files, MissingFileAndAtomicWrite) {
  EXPECT_EQ(FatalMessage([&] { data::OpenTextInput(Path("NADA.TXT")); }), "File not found: NADA.TXT");
  EXPECT_EQ(FatalMessage([&] { data::ReadWholeFile(dir_.string()); }),
            "Path/File access error: " + dir_.filename().string() + " is a directory");
  EXPECT_TRUE(Listing().empty()) << "readers never create files";
  Write("OUT.TXT", "old");
  data::WriteFileAtomic(Path("OUT.TXT"), "new");
  EXPECT_EQ(Read("OUT.TXT"), "new");
  EXPECT_EQ(Listing(), std::vector<std::string>{"OUT.TXT"}) << "no temporary file left";
  // The message carries the bare file name and the system's reason, not the path asked for.
  EXPECT_EQ(FatalMessage([&] { data::WriteFileAtomic(Path("no/such/dir/X.DAT"), "x"); }),
            "Path/File access error: X.DAT cannot be written: No such file or directory");
}

}  // namespace

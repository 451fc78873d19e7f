// Files that are there but cannot be used: the reasons the readers give,
// and the user's own CONFIG.DAT and RECORDS.DAT, which the program plays
// on without and never replaces blindly.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "data/config_file.h"
#include "data/records_file.h"
#include "data/text_file.h"
#include "platform/state.h"
#include "tests/data/support/files.h"

namespace {

namespace fs = std::filesystem;
using testdata::FatalMessage;

class DamagedFiles : public testdata::FilesTest {
 protected:
  // The user directory apart from the data directory, as in the program.
  fs::path User() {
    fs::path u = dir_ / "user";
    fs::create_directories(u);
    platform::state().userDir = u.string();
    return u;
  }
  void Pipe(const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }
};

TEST_F(DamagedFiles, ReadersSayWhyAFileCannotBeRead) {
  fs::create_directory(dir_ / "PANEL.PAL");
  Pipe(dir_ / "LETRAS.SET");
  EXPECT_EQ(FatalMessage([&] { data::ReadWholeFile(Path("NADA.DAT")); }), "File not found: NADA.DAT");
  EXPECT_EQ(FatalMessage([&] { data::ReadWholeFile(Path("PANEL.PAL")); }),
            "Path/File access error: PANEL.PAL is a directory");
  // A pipe is never opened: it would wait for a writer for ever.
  EXPECT_EQ(FatalMessage([&] { data::ReadWholeFile(Path("LETRAS.SET")); }),
            "Path/File access error: LETRAS.SET is not a regular file");
  EXPECT_EQ(FatalMessage([&] { data::OpenForReading(Path("LETRAS.SET")); }),
            "Path/File access error: LETRAS.SET is not a regular file");
}

TEST_F(DamagedFiles, TheUsersConfigurationFallsBackOnTheShippedOne) {
  const fs::path user = User();
  std::string shipped;
  for (int i = 1; i <= 24; ++i) shipped += i == 17 ? " 700 \r\n" : " 1 \r\n";
  Write("CONFIG.DAT", shipped);
  const std::string damaged = " 1 \r\n 0 \r\n";
  std::ofstream(user / "CONFIG.DAT", std::ios::binary) << damaged;
  ::testing::internal::CaptureStderr();
  data::LoadConfig();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Input past end of file: CONFIG.DAT (the shipped settings are used)\n");
  EXPECT_EQ(data::state().config.moneyAtStart, 700);
  EXPECT_EQ(testdata::FilesTest::Read("user/CONFIG.DAT"), damaged) << "left for the options screen to replace";
  // A bad shipped file as well ends the program.
  Write("CONFIG.DAT", "x");
  EXPECT_EQ(FatalMessage([] { data::LoadConfig(); }), "Illegal function call: CONFIG.DAT value 1 is not a number");
}

// Hand-edited numbers outside the options screen's ranges are brought
// within them when read, with one note a run, however often it is read.
TEST_F(DamagedFiles, HandEditedNumbersAreBroughtWithinTheOptionsRanges) {
  const fs::path user = User();
  struct Case {
    int jokers, money, limit;
    int16_t wantJokers;
    int32_t wantMoney;
    int16_t wantLimit;
  } cases[] = {
      {32767, 32767, 150, 9, 1000, 99},
      {-3, -1, -32768, 0, 0, 0},
      {9, 1000, 99, 9, 1000, 99},
      {0, 0, 0, 0, 0, 0},
  };
  ::testing::internal::CaptureStderr();
  for (const Case& c : cases) {
    std::string text;
    for (int i = 1; i <= 24; ++i)
      text += data::IntegerLine(i == 16 ? c.jokers : i == 17 ? c.money
                                                 : i == 18   ? c.limit
                                                             : 1);
    std::ofstream(user / "CONFIG.DAT", std::ios::binary | std::ios::trunc) << text;
    data::LoadConfig();
    const data::Config& got = data::state().config;
    EXPECT_EQ(got.jokersAtStart, c.wantJokers) << c.jokers;
    EXPECT_EQ(got.moneyAtStart, c.wantMoney) << c.money;
    EXPECT_EQ(got.failureLimit, c.wantLimit) << c.limit;
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "CONFIG.DAT holds values outside the options' ranges (jokers 0..9, money 0..1000, failure limit 0..99): "
            "they are played within them\n");
}

TEST_F(DamagedFiles, RecordsThatCannotBeReadAreNeverReplaced) {
  const fs::path user = User();
  data::RecordsTable table;
  table.scores[1] = 900, table.names[1] = "ANA";
  for (bool folder : {true, false}) {
    SCOPED_TRACE(folder ? "a folder" : "a pipe");
    fs::remove_all(user / "RECORDS.DAT");
    if (folder)
      fs::create_directory(user / "RECORDS.DAT");
    else
      Pipe(user / "RECORDS.DAT");
    const std::string why = folder ? "Path/File access error: RECORDS.DAT is a directory"
                                   : "Path/File access error: RECORDS.DAT is not a regular file";
    ::testing::internal::CaptureStderr();
    data::RecordsTable read = data::LoadRecords();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), why + " (the table is shown empty)\n");
    EXPECT_EQ(read.scores[1], 0);
    ::testing::internal::CaptureStderr();
    data::SaveRecords(table);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), why + " (the new score is not saved)\n");
    EXPECT_EQ(fs::is_directory(user / "RECORDS.DAT"), folder);
    EXPECT_EQ(fs::is_fifo(user / "RECORDS.DAT"), !folder);
  }
  // A user directory that cannot take the file: the score is lost, the
  // program goes on.
  fs::remove_all(user);
  ::testing::internal::CaptureStderr();
  data::SaveRecords(table);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Path/File access error: RECORDS.DAT cannot be written: No such file or directory (the new score is not saved)\n");
}

}  // namespace

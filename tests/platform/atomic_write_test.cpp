// Every file the program writes goes through one atomic write: through
// symbolic links to their target, never over a folder, device or pipe, and
// a failure is told to the caller; the --audio-out WAV file is one of them.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>

#include "platform/files/atomic_file.h"
#include "tests/common/files.h"
#include "tests/common/run.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct Case {
  const char* what;
  std::function<void(const fs::path& dir)> make;  // what lies at dir/"out" before the write
  const char* why;                                // "" when the write succeeds
  const char* written;                            // the file that then holds the bytes
  std::vector<std::string> after;                 // names in dir afterwards
};

TEST(AtomicWrite, FollowsLinksRefusesWhatIsNoRegularFileAndSaysWhy) {
  const std::vector<Case> cases = {
      {"a new file", [](const fs::path&) {}, "", "out", {"out"}},
      {"an old file", [](const fs::path& d) { tests::WriteBytes(d / "out", "old"); }, "", "out", {"out"}},
      {"a link to a file",
       [](const fs::path& d) {
         tests::WriteBytes(d / "real", "old");
         fs::create_symlink("real", d / "out");
       },
       "",
       "real",
       {"out", "real"}},
      {"a link to a link in a folder",
       [](const fs::path& d) {
         fs::create_directory(d / "sub");
         tests::WriteBytes(d / "sub" / "real", "old");
         fs::create_symlink("real", d / "sub" / "link");
         fs::create_symlink("sub/link", d / "out");
       },
       "",
       "sub/real",
       {"out", "sub"}},
      // A link is followed only to a file that is there: one that leads
      // nowhere would make its target wherever it points.
      {"a link to nothing yet", [](const fs::path& d) { fs::create_symlink("real", d / "out"); }, "is a link to a missing file", "", {"out"}},
      {"a loop of links",
       [](const fs::path& d) {
         fs::create_symlink("other", d / "out");
         fs::create_symlink("out", d / "other");
       },
       "is a link loop",
       "",
       {"other", "out"}},
      {"a folder", [](const fs::path& d) { fs::create_directory(d / "out"); }, "is a directory", "", {"out"}},
      {"a link to a folder",
       [](const fs::path& d) {
         fs::create_directory(d / "real");
         fs::create_symlink("real", d / "out");
       },
       "is a directory",
       "",
       {"out", "real"}},
      {"a pipe", [](const fs::path& d) { ASSERT_EQ(::mkfifo((d / "out").c_str(), 0644), 0); }, "is not a regular file", "", {"out"}},
      {"a missing folder", [](const fs::path& d) { fs::remove(d); }, "cannot be written: No such file or directory", "", {}},
  };
  const fs::path root = tests::ScratchDir();
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path dir = root / std::to_string(n++);
    fs::create_directories(dir);
    c.make(dir);
    const std::string target = (dir / "out").string();
    const auto kind = fs::symlink_status(target).type();
    std::string why = "unset";
    EXPECT_EQ(platform::WriteFileAtomic(target, "new bytes", &why), *c.why == '\0');
    EXPECT_EQ(why, c.why);
    if (*c.written) EXPECT_EQ(tests::ReadBytes(dir / c.written), "new bytes");
    EXPECT_EQ(fs::symlink_status(target).type(), *c.why || kind != fs::file_type::not_found ? kind : fs::file_type::regular)
        << "the name keeps its kind: a link stays a link, a pipe a pipe";
    if (fs::exists(dir)) EXPECT_EQ(Names(dir), c.after) << "no temporary file is left";
  }
}

// A save keeps who may read the file: a private one stays private, through
// a link too. Without replace, a file another writer put there stays.
TEST(AtomicWrite, KeepsTheModeAndWritesNewFilesOnlyWhereNoneIs) {
  const fs::path dir = tests::ScratchDir();
  for (const mode_t mode : {0600, 0640, 0664}) {
    SCOPED_TRACE(mode);
    tests::WriteBytes(dir / "real", "old");
    ASSERT_EQ(::chmod((dir / "real").c_str(), mode), 0);
    fs::remove(dir / "out");
    fs::create_symlink("real", dir / "out");
    ASSERT_TRUE(platform::WriteFileAtomic((dir / "out").string(), "new"));
    struct stat st {};
    ASSERT_EQ(::stat((dir / "real").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode);
  }
  std::string why;
  EXPECT_FALSE(platform::WriteFileAtomic((dir / "real").string(), "copy", &why, platform::Durability::kSynced, false));
  EXPECT_EQ(why, "is there already");
  EXPECT_EQ(tests::ReadBytes(dir / "real"), "new");
  EXPECT_TRUE(platform::WriteFileAtomic((dir / "first").string(), "copy", &why, platform::Durability::kSynced, false));
  EXPECT_EQ(tests::ReadBytes(dir / "first"), "copy");
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"first", "out", "real"})) << "no temporary file is left";
}

TEST(AtomicWrite, AFileNotCommittedLeavesTheOldOne) {
  const fs::path dir = tests::ScratchDir();
  tests::WriteBytes(dir / "OUT", "old");
  {
    platform::AtomicFile f;
    ASSERT_TRUE(f.Open((dir / "OUT").string()));
    std::fputs("half", f.Stream());
  }
  EXPECT_EQ(tests::ReadBytes(dir / "OUT"), "old");
  EXPECT_EQ(Names(dir), std::vector<std::string>{"OUT"});
}

// The headless run's WAV file: written through a link, refused through a
// link that leads nowhere, over a pipe or a folder or in a missing folder, each refusal a line and exit code 1
// before anything plays.
TEST(AtomicWrite, AudioOutWritesThroughLinksAndRefusesOtherTargets) {
  const fs::path dir = tests::ScratchDir();
  tests::WriteBytes(dir / "script.txt", "wait 30\nkey Esc\nwait 30\n");
  tests::WriteBytes(dir / "real.wav", "");
  fs::create_symlink("real.wav", dir / "link.wav");
  fs::create_symlink("nowhere.wav", dir / "dangling.wav");
  fs::create_directory(dir / "folder.wav");
  ASSERT_EQ(::mkfifo((dir / "pipe.wav").c_str(), 0644), 0);
  struct Row {
    const char* out;
    const char* why;  // "" when it plays
  } rows[] = {
      {"link.wav", ""},
      {"dangling.wav", " is a link to a missing file"},
      {"pipe.wav", " is not a regular file"},
      {"folder.wav", " is a directory"},
      {"missing/x.wav", " cannot be written: No such file or directory"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.out);
    const std::string out = (dir / r.out).string();
    tests::RunResult run = tests::Run({"--headless", "--script", (dir / "script.txt").string(), "--user-dir",
                                       (dir / "user").string(), "--audio-out", out},
                                      dir, {.timeoutSeconds = 60});
    if (*r.why) {
      EXPECT_EQ(run.exitCode, 1);
      EXPECT_EQ(run.err, "Path/File access error: " + out + r.why + "\n");
    } else {
      EXPECT_EQ(run.exitCode, 0) << run.err;
      EXPECT_TRUE(fs::is_symlink(dir / "link.wav"));
      EXPECT_EQ(tests::ReadBytes(dir / "real.wav").substr(0, 4), "RIFF");
    }
  }
  EXPECT_TRUE(fs::is_fifo(dir / "pipe.wav"));
  EXPECT_TRUE(fs::is_directory(dir / "folder.wav"));
}

}  // namespace

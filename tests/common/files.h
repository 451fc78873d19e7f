// Where the tests find the program and its data, and the one scratch
// folder each test writes into.
#pragma once
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tests {

namespace fs = std::filesystem;

fs::path SourceDir();
fs::path BinaryDir();
fs::path AssetsDir();   // the shipped data files
fs::path Executable();  // the build's trotamapa

// The running test's folder, <temp>/trotamapa_tests_<pid>/<Suite.Name>,
// empty again at every call. It is removed when the test passes (unless
// KEEP_TEST_FILES is set), so a failure leaves its files for a look. The
// folders on the way are open to everyone, so runs as nobody reach it.
fs::path ScratchDir();
// A file of the running test's scratch folder, which is made when missing
// but not emptied.
fs::path ScratchFile(const std::string& name);
// The folder all of this process's scratch folders are in.
fs::path ScratchRoot();

std::string ReadBytes(const fs::path& p);
void WriteBytes(const fs::path& p, const std::string& bytes);
// Names of the entries of a folder, sorted.
std::vector<std::string> Listing(const fs::path& dir);

// Every entry under dir by relative path: the bytes of regular files, a
// mark for folders and other kinds.
std::map<std::string, std::string> Snapshot(const fs::path& dir);

// The uid and gid the runs use when they must not be root.
constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;
// Gives a tree to user nobody, so a run as nobody can use it.
void GiveToNobody(const fs::path& dir);
// Whether user nobody can enter, read and write dir (false when the folders
// on the way to it are closed to others, as /root is).
bool NobodyCanUse(const fs::path& dir);

}  // namespace tests

// Files the program writes are replaced whole: the bytes go to a temporary
// file beside the target (NAME.tmp<pid>), which is flushed to the disk and
// renamed over it, so a write that fails or is cut short leaves the old file.
// A symbolic link is written through to its target; a target that exists
// and is not a regular file (a folder, a device, a pipe), a link that leads
// nowhere and a loop of links are refused. The new file keeps the old one's
// permissions.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

// How far a write goes before it counts as done. Saved settings and records
// reach the disk; a screenshot, a recording or a cache is only renamed into
// place whole, which keeps it whole without the cost of a disk flush.
enum class Durability { kSynced,
                        kRenamed };

// A file being written in place of path. Open creates the temporary file,
// the caller writes to Stream(), Commit renames it into place; a file not
// committed is removed when the object goes.
class AtomicFile {
 public:
  AtomicFile() = default;
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  ~AtomicFile() { Abandon(); }

  bool Open(const std::string& path, Durability durability = Durability::kSynced);
  std::FILE* Stream() const { return stream_; }
  // Flushes, syncs (when kSynced), renames and syncs the folder; false when
  // any step fails. Without replace a file already at the target stays and
  // the commit fails ("is there already").
  bool Commit(bool replace = true);
  void Abandon();  // removes the temporary file, the target stays as it was
  // Why the last Open or Commit failed: "is a directory", "is not a regular
  // file", "is a link loop", "is a link to a missing file", "is there
  // already", or "cannot be written: " and the system's reason.
  const std::string& Why() const { return why_; }

 private:
  bool Fail(const std::string& why);
  std::string target_, temp_, why_;
  std::FILE* stream_ = nullptr;
  Durability durability_ = Durability::kSynced;
};

// Replaces the file at path with bytes; false, with the reason in why when
// given, when it cannot.
[[nodiscard]] bool WriteFileAtomic(const std::string& path, std::string_view bytes,
                                   std::string* why = nullptr,
                                   Durability durability = Durability::kSynced, bool replace = true);

// The file a path names once its symbolic links are followed (the path
// itself when it is no link or the link leads nowhere readable).
std::string LinkTarget(const std::string& path);

// What is wrong with a path whose links lead to target (LinkTarget): "is a
// link loop", "is a link to a missing file", or null when nothing is.
const char* LinkFault(const std::string& path, const std::string& target);

// The temporary-file name of a target for a process: target.tmp<pid>.
std::string TemporaryName(const std::string& target, long pid);

}  // namespace platform

#include "platform/files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

std::string Folder(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string SystemReason() { return std::string("cannot be written: ") + std::strerror(errno); }

// Makes the rename itself durable. Some file systems cannot sync a folder;
// the file is in place by then, so that is not a failure.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string LinkTarget(const std::string& path) {
  std::string p = path;
  // As many links as the system follows before it gives up.
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
    std::string link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
    const ssize_t n = ::readlink(p.c_str(), link.data(), link.size());
    if (n < 0 || static_cast<size_t>(n) >= link.size()) return p;
    link.resize(static_cast<size_t>(n));
    p = link.front() == '/' ? link : Folder(p) + "/" + link;
  }
  return p;
}

const char* LinkFault(const std::string& path, const std::string& target) {
  struct stat st {};
  if (::lstat(target.c_str(), &st) == 0) return S_ISLNK(st.st_mode) ? "is a link loop" : nullptr;
  if (target == path) return nullptr;  // no link: a new file
  return errno == ENOENT ? "is a link to a missing file" : nullptr;
}

std::string TemporaryName(const std::string& target, long pid) { return target + ".tmp" + std::to_string(pid); }

bool AtomicFile::Fail(const std::string& why) {
  why_ = why;
  Abandon();
  return false;
}

bool AtomicFile::Open(const std::string& path, Durability durability) {
  Abandon();
  why_.clear();
  durability_ = durability;
  target_ = LinkTarget(path);
  // A link is written through only to a file that is there: a link that
  // leads nowhere is refused like a loop, never made to create its target
  // wherever it points.
  if (const char* why = LinkFault(path, target_)) return Fail(why);
  struct stat st {};
  const bool exists = ::stat(target_.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) return Fail(S_ISDIR(st.st_mode) ? "is a directory" : "is not a regular file");
  temp_ = TemporaryName(target_, static_cast<long>(::getpid()));
  // A link planted at the temporary name is not followed.
  const int fd = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) {
    const std::string why = SystemReason();
    temp_.clear();  // not ours: nothing to remove
    return Fail(why);
  }
  // The new file keeps the old one's permissions (a private 0600 stays so).
  if (exists) ::fchmod(fd, st.st_mode & 07777);
  stream_ = ::fdopen(fd, "wb");
  if (!stream_) {
    const std::string why = SystemReason();
    ::close(fd);
    return Fail(why);
  }
  return true;
}

bool AtomicFile::Commit(bool replace) {
  if (!stream_) return Fail(why_.empty() ? "cannot be written: not open" : why_);
  bool ok = std::fflush(stream_) == 0 && !std::ferror(stream_);
  if (durability_ == Durability::kSynced) ok = ok && ::fsync(::fileno(stream_)) == 0;
  std::string why = ok ? "" : SystemReason();
  const bool closed = std::fclose(stream_) == 0;
  stream_ = nullptr;
  if (ok && !closed) ok = false, why = SystemReason();
  if (ok && !replace) {
    // A hard link is made only where no file is: one another copy of the
    // game wrote meanwhile stays. A file system without hard links falls
    // back on the rename, the caller having seen no file under its lock.
    if (::link(temp_.c_str(), target_.c_str()) == 0) {
      ::unlink(temp_.c_str());
    } else if (errno == EEXIST) {
      ok = false, why = "is there already";
    } else if (std::rename(temp_.c_str(), target_.c_str()) != 0) {
      ok = false, why = SystemReason();
    }
  } else if (ok && std::rename(temp_.c_str(), target_.c_str()) != 0) {
    ok = false, why = SystemReason();
  }
  if (!ok) return Fail(why);
  temp_.clear();
  if (durability_ == Durability::kSynced) SyncFolder(Folder(target_));
  return true;
}

void AtomicFile::Abandon() {
  if (stream_) std::fclose(stream_);
  stream_ = nullptr;
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
}

bool WriteFileAtomic(const std::string& path, std::string_view bytes, std::string* why, Durability durability,
                     bool replace) {
  AtomicFile f;
  std::string reason;
  if (!f.Open(path, durability))
    reason = f.Why();
  else if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f.Stream()) != bytes.size())
    reason = SystemReason();
  else if (!f.Commit(replace))
    reason = f.Why();
  if (why) *why = reason;
  return reason.empty();
}

}  // namespace platform

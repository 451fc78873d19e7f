#include "platform/files/user_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/state.h"

namespace platform {
namespace {

// The lock file, or the user directory when the file cannot be used.
int OpenLockTarget(std::string& why) {
  const std::string file = UserFile("trotamapa.lock");
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  // A lock needs no write access: another user's file readable to us will do.
  if (fd < 0 && errno == EACCES) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd >= 0) return fd;
  fd = ::open(state().userDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) why = std::string("cannot be opened: ") + std::strerror(errno);
  return fd;
}

}  // namespace

UserDirLock::UserDirLock() {
  State& s = state();
  if (s.userDirLocked || !HasUserDir()) return;
  std::string why;
  fd_ = OpenLockTarget(why);
  if (fd_ >= 0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kUserLockWaitMillis);
    for (;;) {
      if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        s.userDirLocked = true;
        // The browser's tabs share one store: its lock is taken too.
        if (s.backend) {
          s.backend->LockUserDir();
          shared_ = true;
        }
        return;
      }
      if (errno != EWOULDBLOCK && errno != EINTR) {
        why = std::string("cannot be locked: ") + std::strerror(errno);
        break;
      }
      if (std::chrono::steady_clock::now() >= deadline) {
        why = "is held by another copy of the game for more than " + std::to_string(kUserLockWaitMillis / 1000) +
              " seconds";
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::close(fd_);
    fd_ = -1;
  }
  taken_ = false;
  std::fprintf(stderr, "Path/File access error: trotamapa.lock %s (nothing is saved)\n", why.c_str());
}

UserDirLock::~UserDirLock() {
  if (fd_ < 0) return;
  if (shared_ && state().backend) state().backend->UnlockUserDir();
  ::close(fd_);  // closing lets go of the lock
  state().userDirLocked = false;
}

}  // namespace platform

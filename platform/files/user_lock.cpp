#include "platform/files/user_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/platform.h"
#include "platform/state.h"

namespace platform {

// A directory the lock file cannot be made in cannot take the files either:
// the write that follows fails and says so, so there is nothing to wait for.
UserDirLock::UserDirLock() {
  State& s = state();
  if (s.userDirLocked || !HasUserDir()) return;
  fd_ = ::open(UserFile("trotamapa.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd_ < 0) return;
  int r = 0;
  while ((r = ::flock(fd_, LOCK_EX)) != 0 && errno == EINTR) {
  }
  if (r != 0) {
    ::close(fd_);
    fd_ = -1;
    return;
  }
  s.userDirLocked = true;
  if (s.backend) {
    s.backend->LockUserDir();
    shared_ = true;
  }
}

UserDirLock::~UserDirLock() {
  if (fd_ < 0) return;
  if (shared_ && state().backend) state().backend->UnlockUserDir();
  ::close(fd_);  // closing lets go of the lock
  state().userDirLocked = false;
}

}  // namespace platform

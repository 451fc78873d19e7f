// Two copies of the game may play on one user directory. Each change of a
// file there (read the records, add a score, write them; save the settings
// and the sound card file) holds this lock, an advisory flock on
// trotamapa.lock in the user directory. The system lets go of it when its
// process ends, however it ends, so a killed run never blocks a later one.
#pragma once

namespace platform {

class UserDirLock {
 public:
  UserDirLock();  // waits for the lock; nested in one process it is held once
  ~UserDirLock();
  UserDirLock(const UserDirLock&) = delete;
  UserDirLock& operator=(const UserDirLock&) = delete;

 private:
  int fd_ = -1;  // -1 when nested or when there is no lock file to take
  bool shared_ = false;  // the back end's lock is held too
};

}  // namespace platform

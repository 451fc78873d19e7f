// Two copies of the game may play on one user directory. Each change of a
// file there (read the records, add a score, write them; save the settings
// and the sound card file; the first run's copies of the shipped files)
// holds this lock, an advisory flock on trotamapa.lock in the user
// directory. The system lets go of it when its process ends, however it
// ends, so a killed run never blocks a later one.
//
// A lock file that cannot be opened (a folder, a link, another user's file
// closed to this one) is replaced by a lock on the user directory itself,
// which every copy then takes alike. A lock another copy holds is waited
// for a few seconds at most. A lock not taken is said on standard error,
// and the caller writes nothing: an unprotected write could drop another
// copy's score.
#pragma once

namespace platform {

// How long a save waits for a lock another copy holds.
constexpr int kUserLockWaitMillis = 3000;

class UserDirLock {
 public:
  UserDirLock();  // nested in one process it is held once
  ~UserDirLock();
  UserDirLock(const UserDirLock&) = delete;
  UserDirLock& operator=(const UserDirLock&) = delete;

  // False when the lock could not be taken (said on standard error); true
  // when held, here or by an outer lock, and when there is no user
  // directory (nothing there to protect: the write fails on its own).
  bool Taken() const { return taken_; }

 private:
  int fd_ = -1;  // -1 when nested, not taken, or without a user directory
  bool taken_ = true;
  bool shared_ = false;  // the back end's lock is held too
};

}  // namespace platform

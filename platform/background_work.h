// Work that may run beside the caller: on a thread of its own where the
// platform has threads, else at once, in the caller's thread (the browser).
#pragma once
#include <functional>
#include <future>

namespace platform {

class BackgroundWork {
 public:
  explicit BackgroundWork(std::function<void()> work);
  // Waits until the work is done and throws what it threw, once.
  void Finish();

 private:
  std::future<void> done_;
};

}  // namespace platform

#include "platform/background_work.h"

#include <system_error>

namespace platform {

BackgroundWork::BackgroundWork(std::function<void()> work) {
#ifndef __EMSCRIPTEN__
  try {
    done_ = std::async(std::launch::async, work);
    return;
  } catch (const std::system_error&) {
    // no thread to be had: done at once below
  }
#endif
  std::promise<void> now;
  try {
    work();
    now.set_value();
  } catch (...) {
    now.set_exception(std::current_exception());
  }
  done_ = now.get_future();
}

void BackgroundWork::Finish() {
  if (done_.valid()) done_.get();
}

}  // namespace platform

// The SDL back end's sound card output on its own, for the tests and
// benchmarks that measure it without a window.
#pragma once
#include <memory>

#include "platform/backend.h"

namespace platform {

std::unique_ptr<AudioOut> MakeSdlAudioOut();

}  // namespace platform

#include "platform/sound/voice_clip.h"
#include "tests/fuzz/fuzz.h"

// A recording decodes to whole frames at a usable rate, or to nothing.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto clip = platform::DecodeVoc(std::vector<uint8_t>(data, data + size));
  if (clip && (clip->rate <= 0 || (clip->channels != 1 && clip->channels != 2) ||
               clip->samples.size() % static_cast<size_t>(clip->channels) != 0))
    std::abort();
  return 0;
}

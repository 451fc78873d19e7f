#include <array>

#include "platform/sound/cmf_song.h"
#include "tests/fuzz/fuzz.h"

// A song is refused, or normalized, loaded and played for a while; the
// normalized form is itself accepted.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto normalized = platform::NormalizeCmf(std::vector<uint8_t>(data, data + size));
  if (!normalized) return 0;
  auto again = platform::NormalizeCmf(*normalized);
  if (!again) std::abort();
  auto song = platform::CmfSong::Load(*normalized, 11025);
  if (!song) return 0;
  std::array<int32_t, 2 * 512> out{};
  for (int i = 0; i < 8 && !song->Ended(); ++i) song->Render(out.data(), 512, 1 << 16);
  return 0;
}

// Voice recordings: Creative VOC files decoded to 16-bit samples.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

struct VoiceClip {
  int rate = 0;                  // frames per second
  int channels = 1;              // 1 or 2
  std::vector<int16_t> samples;  // interleaved when stereo
  size_t Frames() const { return samples.size() / static_cast<size_t>(channels); }
};

// Decodes a VOC file: 8-bit unsigned and 16-bit signed PCM in sound-data,
// continuation, extended and new-format blocks, silence blocks; markers,
// texts and repeat marks are skipped. Nothing for a file that is not a VOC
// file, uses a packed (ADPCM) or other codec, or changes format midway.
std::optional<VoiceClip> DecodeVoc(const std::vector<uint8_t>& file);

}  // namespace platform

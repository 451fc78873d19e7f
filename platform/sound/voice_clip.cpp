// VOC files are decoded here, by one decoder for every back end, whether or
// not it has a device: the WAV a replay renders equals what the sound card
// plays.
#include "platform/sound/voice_clip.h"

#include <cstring>

namespace platform {
namespace {

constexpr char kSignature[] = "Creative Voice File\x1A";
constexpr size_t kSignatureSize = 20;

uint32_t Le(const uint8_t* p, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

enum Codec { kUnsigned8 = 0,
             kSigned16 = 4 };

struct Decoder {
  VoiceClip clip;
  bool have_format = false;
  int codec = kUnsigned8;
  // Format of the next sound-data block when an extended block set it.
  bool pending_extended = false;
  int extended_rate = 0, extended_channels = 1;

  // Every data block must match the first one's format.
  bool SetFormat(int rate, int channels, int new_codec) {
    if (rate < 1000 || rate > 200000 || channels < 1 || channels > 2) return false;
    if (new_codec != kUnsigned8 && new_codec != kSigned16) return false;
    if (!have_format) {
      clip.rate = rate;
      clip.channels = channels;
      have_format = true;
    } else if (rate != clip.rate || channels != clip.channels) {
      return false;
    }
    codec = new_codec;
    return true;
  }

  void Append(const uint8_t* p, size_t n) {
    if (codec == kUnsigned8) {
      for (size_t i = 0; i < n; ++i)
        clip.samples.push_back(static_cast<int16_t>((p[i] - 128) * 256));
    } else {
      for (size_t i = 0; i + 1 < n; i += 2)
        clip.samples.push_back(static_cast<int16_t>(Le(p + i, 2)));
    }
    // A block that ends inside a stereo frame drops the half frame.
    clip.samples.resize(clip.Frames() * static_cast<size_t>(clip.channels));
  }

  bool Block(int type, const uint8_t* p, size_t n) {
    switch (type) {
      case 1: {  // sound data: time constant, codec, samples
        if (n < 2) return false;
        int rate, channels;
        if (pending_extended) {
          rate = extended_rate;
          channels = extended_channels;
          pending_extended = false;
        } else {
          rate = 1000000 / (256 - p[0]);
          channels = 1;
        }
        if (p[1] != 0 || !SetFormat(rate, channels, kUnsigned8)) return false;
        Append(p + 2, n - 2);
        return true;
      }
      case 2:  // continuation of the previous data block
        if (!have_format) return false;
        Append(p, n);
        return true;
      case 3: {  // silence: length - 1, time constant
        if (n < 3) return false;
        size_t frames = Le(p, 2) + 1;
        int rate = 1000000 / (256 - p[2]);
        if (!have_format && !SetFormat(rate, 1, codec)) return false;
        // Keep the pause's duration at the clip's rate.
        frames = frames * static_cast<size_t>(clip.rate) / static_cast<size_t>(rate);
        clip.samples.insert(clip.samples.end(), frames * static_cast<size_t>(clip.channels), 0);
        return true;
      }
      case 8: {  // extended: 16-bit time constant, codec, mode; applies to the next block 1
        if (n < 4) return false;
        int channels = p[3] ? 2 : 1;
        uint32_t tc = Le(p, 2);
        if (p[2] != 0 || tc >= 65536) return false;
        extended_channels = channels;
        extended_rate = static_cast<int>(256000000u / (65536u - tc)) / channels;
        pending_extended = true;
        return true;
      }
      case 9: {  // new format: rate, bits, channels, codec, reserved, samples
        if (n < 12) return false;
        int rate = static_cast<int>(Le(p, 4));
        int bits = p[4], channels = p[5];
        int c = static_cast<int>(Le(p + 6, 2));
        if ((c == kUnsigned8 && bits != 8) || (c == kSigned16 && bits != 16)) return false;
        if (!SetFormat(rate, channels, c)) return false;
        Append(p + 12, n - 12);
        return true;
      }
      default:  // markers, texts, repeats and unknown blocks carry no sound
        return true;
    }
  }
};

}  // namespace

std::optional<VoiceClip> DecodeVoc(const std::vector<uint8_t>& file) {
  if (file.size() < 26 || std::memcmp(file.data(), kSignature, kSignatureSize) != 0)
    return std::nullopt;
  size_t pos = Le(file.data() + 20, 2);
  if (pos < 26 || pos > file.size()) return std::nullopt;
  Decoder d;
  while (pos < file.size()) {
    int type = file[pos++];
    if (type == 0) break;  // terminator
    if (pos + 3 > file.size()) break;
    size_t len = Le(file.data() + pos, 3);
    pos += 3;
    // A block cut short by the end of the file keeps what it has.
    if (len > file.size() - pos) len = file.size() - pos;
    if (!d.Block(type, file.data() + pos, len)) return std::nullopt;
    pos += len;
  }
  if (!d.have_format) return std::nullopt;
  return std::move(d.clip);
}

}  // namespace platform

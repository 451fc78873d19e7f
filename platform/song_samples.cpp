#include "platform/song_samples.h"

namespace platform {
namespace {

int32_t Predict(int32_t last, int32_t before) { return 2 * last - before; }

}  // namespace

void SongSamples::Append(const int16_t* stereo, int frames) {
  Cursor& c = end_;
  for (int i = 0; i < frames; ++i) {
    if (blocks_.empty() || used_.back() + kMaxFrameBytes > kBlockBytes) {
      blocks_.push_back(std::make_unique<uint8_t[]>(kBlockBytes));
      used_.push_back(0);
    }
    c.block = blocks_.size() - 1;
    uint8_t* p = blocks_.back().get();
    size_t& at = used_.back();
    for (int k = 0; k < 2; ++k) {
      const int32_t s = stereo[2 * i + k];
      const int32_t d = s - Predict(c.last[k], c.before[k]);
      uint32_t z = (static_cast<uint32_t>(d) << 1) ^ static_cast<uint32_t>(d >> 31);
      while (z >= 0x80) {
        p[at++] = static_cast<uint8_t>(z | 0x80);
        z >>= 7;
      }
      p[at++] = static_cast<uint8_t>(z);
      c.before[k] = c.last[k];
      c.last[k] = s;
    }
    c.at = at;
    ++c.frame;
  }
}

int SongSamples::Read(Cursor& c, int16_t* out, int frames) const {
  int done = 0;
  while (done < frames && c.frame < end_.frame) {
    if (c.at >= used_[c.block]) {
      ++c.block;
      c.at = 0;
    }
    const uint8_t* p = blocks_[c.block].get();
    for (int k = 0; k < 2; ++k) {
      uint32_t z = 0;
      for (int shift = 0;; shift += 7) {
        const uint8_t b = p[c.at++];
        z |= static_cast<uint32_t>(b & 0x7F) << shift;
        if (!(b & 0x80)) break;
      }
      const int32_t d = static_cast<int32_t>(z >> 1) ^ -static_cast<int32_t>(z & 1);
      const int32_t s = d + Predict(c.last[k], c.before[k]);
      c.before[k] = c.last[k];
      c.last[k] = s;
      if (out) out[2 * done + k] = static_cast<int16_t>(s);
    }
    ++c.frame;
    ++done;
  }
  return done;
}

size_t SongSamples::Bytes() const { return blocks_.size() * kBlockBytes; }

void SongSamples::Clear() {
  blocks_.clear();
  used_.clear();
  end_ = Cursor{};
}

}  // namespace platform

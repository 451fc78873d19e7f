#include "platform/sound/song_samples.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

int64_t Predict(int32_t last, int32_t before) { return 2 * static_cast<int64_t>(last) - before; }

}  // namespace

void SongSamples::Append(const int16_t* stereo, int frames) {
  Cursor& c = end_;
  for (int i = 0; i < frames; ++i) {
    if (!tail_ || used_.back() + kMaxFrameBytes > kBlockBytes) {
      owned_.push_back(std::make_unique<uint8_t[]>(kBlockBytes));
      tail_ = owned_.back().get();
      blocks_.push_back(tail_);
      used_.push_back(0);
    }
    c.block = blocks_.size() - 1;
    uint8_t* p = tail_;
    size_t& at = used_.back();
    for (int k = 0; k < 2; ++k) {
      const int32_t s = stereo[2 * i + k];
      const int32_t d = static_cast<int32_t>(s - Predict(c.last[k], c.before[k]));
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
    while (c.block < blocks_.size() && c.at >= used_[c.block]) {
      ++c.block;
      c.at = 0;
    }
    if (c.block >= blocks_.size()) break;  // only restored bytes can end early
    const uint8_t* p = blocks_[c.block];
    const size_t used = used_[c.block];
    // The usual case: whole frames ahead in this block, from a store made
    // here or restored whole (a damaged store is refused by its checksum).
    const int before = done;
    while (done < frames && c.frame < end_.frame && c.at + kMaxFrameBytes <= used) {
      for (int k = 0; k < 2; ++k) {
        uint32_t z = p[c.at++];
        if (z & 0x80) {
          z = (z & 0x7F) | static_cast<uint32_t>(p[c.at] & 0x7F) << 7;
          if (p[c.at++] & 0x80) z |= static_cast<uint32_t>(p[c.at++]) << 14;
        }
        // In unsigned arithmetic: bytes restored whole but not made here
        // may hold any numbers, and give noise, never overflow.
        const uint32_t d = (z >> 1) ^ (0u - (z & 1));
        const int32_t v = static_cast<int32_t>(d + 2u * static_cast<uint32_t>(c.last[k]) -
                                               static_cast<uint32_t>(c.before[k]));
        c.before[k] = c.last[k];
        c.last[k] = v;
        if (out) out[2 * done + k] = static_cast<int16_t>(v);
      }
      ++c.frame;
      ++done;
    }
    if (done != before) continue;  // to the next block, or the end
    for (int k = 0; k < 2; ++k) {
      uint32_t z = 0;
      for (int shift = 0;; shift += 7) {
        if (c.at >= used || shift > 28) return done;  // a frame cut short
        const uint8_t b = p[c.at++];
        z |= static_cast<uint32_t>(b & 0x7F) << shift;
        if (!(b & 0x80)) break;
      }
      const int64_t d = static_cast<int64_t>(z >> 1) ^ -static_cast<int64_t>(z & 1);
      const int64_t v = d + Predict(c.last[k], c.before[k]);
      if (v < -32768 || v > 32767) return done;  // not a sample: bytes not ours
      const int32_t s = static_cast<int32_t>(v);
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

// Little-endian numbers: the frames, the blocks, the cursor at the end
// (its last two samples of each channel), a checksum of all that follows
// the magic, then for each block its size and its bytes.
namespace {
constexpr char kMagic[8] = {'T', 'M', 'S', 'A', 'M', 'P', '0', '2'};
constexpr size_t kHeaderBytes = sizeof kMagic + 7 * 8;
constexpr size_t kSumAt = sizeof kMagic + 6 * 8;

void PutU64(std::string& out, uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

uint64_t U64At(std::string_view in, size_t at) {
  uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(static_cast<uint8_t>(in[at + static_cast<size_t>(i)])) << (8 * i);
  return v;
}

// A checksum of the bytes, eight at a time: a damaged or cut file is told
// from a whole one in well under a millisecond for a whole song.
uint64_t Checksum(std::string_view bytes) {
  uint64_t h = 0x243F6A8885A308D3u ^ bytes.size();
  size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    uint64_t w;
    std::memcpy(&w, bytes.data() + i, 8);
    h = (h ^ w) * 0x9E3779B97F4A7C15u;
    h ^= h >> 31;
  }
  for (; i < bytes.size(); ++i) h = (h ^ static_cast<uint8_t>(bytes[i])) * 0x100000001B3u;
  return h ^ (h >> 29);
}

// With the checksum's own place taken as zero.
uint64_t SumOf(std::string_view whole) {
  std::string head(whole.substr(sizeof kMagic, kSumAt - sizeof kMagic));
  return Checksum(head) ^ Checksum(whole.substr(kHeaderBytes)) * 3;
}
}  // namespace

std::string SongSamples::Save() const {
  std::string out(kMagic, sizeof kMagic);
  PutU64(out, end_.frame);
  PutU64(out, blocks_.size());
  for (int k = 0; k < 2; ++k) {
    PutU64(out, static_cast<uint64_t>(static_cast<int64_t>(end_.last[k])));
    PutU64(out, static_cast<uint64_t>(static_cast<int64_t>(end_.before[k])));
  }
  PutU64(out, 0);  // the checksum, once the rest is there
  for (size_t b = 0; b < blocks_.size(); ++b) {
    PutU64(out, used_[b]);
    out.append(reinterpret_cast<const char*>(blocks_[b]), used_[b]);
  }
  Seal(out);
  return out;
}

void SongSamples::Seal(std::string& bytes) {
  if (bytes.size() < kHeaderBytes) return;
  const uint64_t sum = SumOf(bytes);
  for (int i = 0; i < 8; ++i) bytes[kSumAt + static_cast<size_t>(i)] = static_cast<char>((sum >> (8 * i)) & 0xFF);
}

// Every sample ends on a byte below 0x80 after at most two above it, and
// every block holds whole frames: counting those ends tells whether the
// header's frames are exactly what the blocks hold, in a fraction of the
// time a decode takes.
bool SongSamples::Consistent(const Cursor& end) const {
  uint64_t samples = 0;
  for (size_t b = 0; b < blocks_.size(); ++b) {
    const uint8_t* p = blocks_[b];
    const size_t n = used_[b];
    if (n > 0 && (p[n - 1] & 0x80)) return false;  // a sample cut at the block's end
    // Eight bytes at a time: the ends are the bytes whose top bit is clear,
    // and three set top bits in a row make a sample too long. Words step by
    // six, so every run of three lies whole in one of them.
    constexpr uint64_t kTops = 0x8080808080808080u;
    uint64_t ends = 0, long_run = 0;
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
      uint64_t w;
      std::memcpy(&w, p + i, 8);
      ends += (((~w & kTops) >> 7) * 0x0101010101010101u) >> 56;  // the sum of the eight 0s and 1s
    }
    for (; i < n; ++i) ends += (p[i] >> 7) ^ 1u;
    for (i = 0; i + 8 <= n; i += 6) {
      uint64_t w;
      std::memcpy(&w, p + i, 8);
      long_run |= w & (w >> 8) & (w >> 16);
    }
    for (; i + 2 < n; ++i) long_run |= p[i] & p[i + 1] & p[i + 2] & 0x80u;
    if ((long_run & kTops) || ends % 2 != 0) return false;
    samples += ends;
  }
  return samples == 2 * end.frame;
}

bool SongSamples::Restore(std::string_view in, std::shared_ptr<const void> keep) {
  Clear();
  if (in.size() < kHeaderBytes || std::memcmp(in.data(), kMagic, sizeof kMagic) != 0 ||
      U64At(in, kSumAt) != SumOf(in))
    return false;
  const uint64_t frames = U64At(in, 8), blocks = U64At(in, 16);
  Cursor end;
  end.frame = frames;
  for (int k = 0; k < 2; ++k) {
    end.last[k] = static_cast<int32_t>(static_cast<int64_t>(U64At(in, 24 + 16 * static_cast<size_t>(k))));
    end.before[k] = static_cast<int32_t>(static_cast<int64_t>(U64At(in, 32 + 16 * static_cast<size_t>(k))));
  }
  in.remove_prefix(kHeaderBytes);
  if (blocks > in.size() / 8) return false;
  for (uint64_t b = 0; b < blocks; ++b) {
    const uint64_t used = in.size() >= 8 ? U64At(in, 0) : kBlockBytes + 1;
    if (used > kBlockBytes || used > in.size() - 8) {
      Clear();
      return false;
    }
    in.remove_prefix(8);
    if (keep) {
      blocks_.push_back(reinterpret_cast<const uint8_t*>(in.data()));
    } else {
      owned_.push_back(std::unique_ptr<uint8_t[]>(new uint8_t[kBlockBytes]));  // not cleared: it is copied over
      std::memcpy(owned_.back().get(), in.data(), static_cast<size_t>(used));
      blocks_.push_back(owned_.back().get());
    }
    used_.push_back(static_cast<size_t>(used));
    in.remove_prefix(static_cast<size_t>(used));
  }
  if (!in.empty()) {
    Clear();
    return false;
  }
  end.block = blocks_.empty() ? 0 : blocks_.size() - 1;
  end.at = used_.empty() ? 0 : used_.back();
  end_ = end;
  if (!Consistent(end)) {
    Clear();
    return false;
  }
  kept_ = std::move(keep);
  return true;
}

void SongSamples::Clear() {
  blocks_.clear();
  used_.clear();
  owned_.clear();
  tail_ = nullptr;
  kept_.reset();
  end_ = Cursor{};
}

}  // namespace platform

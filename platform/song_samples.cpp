/*
 * Packs interleaved 16-bit stereo into fixed-size blocks without loss, each sample stored as a
 * variable-length difference from a prediction. Appending advances end_, which carries the
 * predictor's state along with the position; a reader brings its own cursor, so decoding runs
 * forward from the beginning or from a copied cursor. Restoring saved bytes decodes them all once
 * with checks before the quicker decoding path is allowed.
 */
#include "platform/song_samples.h"

#include <cstring>

namespace platform {
namespace {

// Extends the line through the last two samples: 90 then 100 predicts 110.
int64_t Predict(int32_t last, int32_t before) { return 2 * static_cast<int64_t>(last) - before; }

}  // namespace

void SongSamples::Append(const int16_t* stereo, int frames) {
  Cursor& c = end_;
  for (int i = 0; i < frames; ++i) {
    // A new block starts unless the largest frame still fits, so no frame straddles two blocks.
    if (blocks_.empty() || used_.back() + kMaxFrameBytes > kBlockBytes) {
      blocks_.push_back(std::make_unique<uint8_t[]>(kBlockBytes));
      used_.push_back(0);
    }
    c.block = blocks_.size() - 1;
    uint8_t* p = blocks_.back().get();
    size_t& at = used_.back();
    for (int k = 0; k < 2; ++k) {
      const int32_t s = stereo[2 * i + k];
      const int32_t d = static_cast<int32_t>(s - Predict(c.last[k], c.before[k]));
      // Folds the sign into the lowest bit to keep small differences short either way. From
      // silence, 100 gives d = 100, z = 200, bytes C8 01; a following 103 is predicted as 200, so
      // d = -97 and z = 193.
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
    // A cursor left at the end of a full block moves on only when another frame is wanted.
    while (c.block < blocks_.size() && c.at >= used_[c.block]) {
      ++c.block;
      c.at = 0;
    }
    if (c.block >= blocks_.size()) break;  // only restored bytes can end early
    const uint8_t* p = blocks_[c.block].get();
    const size_t used = used_[c.block];
    // The usual case: whole frames ahead in this block, samples this
    // program wrote (only restored bytes need the checks below).
    if (trusted_) {
      const int before = done;
      while (done < frames && c.frame < end_.frame && c.at + kMaxFrameBytes <= used) {
        for (int k = 0; k < 2; ++k) {
          uint32_t z = p[c.at++];
          if (z & 0x80) {
            // Three bytes are enough: differences between 16-bit samples and their prediction stay
            // within 131070 either way, so z is below 2^18.
            z = (z & 0x7F) | static_cast<uint32_t>(p[c.at] & 0x7F) << 7;
            if (p[c.at++] & 0x80) z |= static_cast<uint32_t>(p[c.at++]) << 14;
          }
          const int32_t d = static_cast<int32_t>(z >> 1) ^ -static_cast<int32_t>(z & 1);
          const int32_t v = d + 2 * c.last[k] - c.before[k];
          c.before[k] = c.last[k];
          c.last[k] = v;
          if (out) out[2 * done + k] = static_cast<int16_t>(v);
        }
        ++c.frame;
        ++done;
      }
      // No progress means too few bytes remain for the unchecked loop; the code below then decodes
      // one frame.
      if (done != before) continue;  // to the next block, or the end
    }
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

// Counts whole blocks as allocated, not the bytes filled.
size_t SongSamples::Bytes() const { return blocks_.size() * kBlockBytes; }

// Little-endian numbers, then for each block its size and its bytes.
namespace {
constexpr char kMagic[8] = {'T', 'M', 'S', 'A', 'M', 'P', '0', '1'};

void PutU64(std::string& out, uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

bool GetU64(std::string_view& in, uint64_t& v) {
  if (in.size() < 8) return false;
  v = 0;
  for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(static_cast<uint8_t>(in[static_cast<size_t>(i)])) << (8 * i);
  in.remove_prefix(8);
  return true;
}
}  // namespace

std::string SongSamples::Save() const {
  std::string out(kMagic, sizeof kMagic);
  PutU64(out, end_.frame);
  PutU64(out, blocks_.size());
  for (size_t b = 0; b < blocks_.size(); ++b) {
    PutU64(out, used_[b]);
    out.append(reinterpret_cast<const char*>(blocks_[b].get()), used_[b]);
  }
  return out;
}

bool SongSamples::Restore(std::string_view in) {
  Clear();
  trusted_ = false;
  uint64_t frames = 0, blocks = 0;
  if (in.size() < sizeof kMagic || std::memcmp(in.data(), kMagic, sizeof kMagic) != 0) return false;
  in.remove_prefix(sizeof kMagic);
  // Each block needs eight bytes for its size alone, so a count above the bytes left cannot be
  // true.
  if (!GetU64(in, frames) || !GetU64(in, blocks) || blocks > in.size()) return false;
  for (uint64_t b = 0; b < blocks; ++b) {
    uint64_t used = 0;
    if (!GetU64(in, used) || used > kBlockBytes || used > in.size()) {
      Clear();
      return false;
    }
    blocks_.push_back(std::make_unique<uint8_t[]>(kBlockBytes));
    used_.push_back(static_cast<size_t>(used));
    std::memcpy(blocks_.back().get(), in.data(), static_cast<size_t>(used));
    in.remove_prefix(static_cast<size_t>(used));
  }
  // Walked to the end: every frame there, nothing more.
  Cursor c;
  // Read stops at end_.frame, so the claimed count must be in place before the walk.
  end_.frame = frames;
  // The cap keeps the count within an int; a larger claim then fails the comparison with frames.
  const uint64_t read = static_cast<uint64_t>(Read(c, nullptr, static_cast<int>(std::min<uint64_t>(frames, 1u << 30))));
  const bool whole = in.empty() && read == frames && (blocks_.empty() || (c.block == blocks_.size() - 1 && c.at == used_.back()));
  if (!whole) {
    Clear();
    return false;
  }
  // The predictor's state is not in the saved bytes; the walk recovers it, so Append can continue
  // from here.
  end_ = c;
  trusted_ = true;  // every byte walked once with the checks
  return true;
}

void SongSamples::Clear() {
  blocks_.clear();
  used_.clear();
  end_ = Cursor{};
  trusted_ = true;
}

}  // namespace platform

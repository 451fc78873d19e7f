// The samples of one play of a song, kept so that the next play replays
// them instead of synthesising them again. Every play of a song starts on
// a freshly reset chip, so its samples are the same each time.
//
// They are stored tightly and losslessly: each channel's sample predicted
// from its two before (2a - b), the difference zig-zag coded into one to
// three bytes of seven bits (most FM music takes one or two). A song of
// 32 s takes about 4 MB instead of 5.6 MB, in blocks of 64 kB so that
// recording on the audio thread never copies what it has.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SongSamples {
 public:
  // Where a reader or the writer stands: the frame, the byte, and the last
  // two samples of each channel.
  struct Cursor {
    uint64_t frame = 0;
    size_t block = 0, at = 0;
    int32_t last[2] = {0, 0}, before[2] = {0, 0};
  };

  // Appends frames of interleaved stereo.
  void Append(const int16_t* stereo, int frames);
  // Decodes up to frames frames at c into out (null: only moves on);
  // returns the frames read, fewer at the end of what is stored.
  int Read(Cursor& c, int16_t* out, int frames) const;
  uint64_t Frames() const { return end_.frame; }
  const Cursor& End() const { return end_; }
  size_t Bytes() const;
  void Clear();

  // The store as bytes, and back: false (and the store empty) when the
  // bytes are not a whole store this program wrote (a checksum tells).
  std::string Save() const;
  // With keep, the store reads the bytes where they are (a file mapped
  // into memory) and holds keep as long as it does; else it copies them.
  // Every count and length is checked against the bytes, and every frame
  // decoded once: a store that reads wrong anywhere is refused.
  bool Restore(std::string_view bytes, std::shared_ptr<const void> keep = nullptr);
  // Sets the checksum of bytes in the store's form to match what they hold.
  static void Seal(std::string& bytes);

 private:
  static constexpr size_t kBlockBytes = 64 << 10;
  static constexpr size_t kMaxFrameBytes = 6;  // two samples of three bytes
  bool Consistent(const Cursor& end) const;
  std::vector<const uint8_t*> blocks_;
  std::vector<size_t> used_;                       // bytes used in each block
  std::vector<std::unique_ptr<uint8_t[]>> owned_;  // the blocks made or copied here
  uint8_t* tail_ = nullptr;                        // the last block, when it is ours to add to
  std::shared_ptr<const void> kept_;               // what restored blocks point into
  Cursor end_;
};

}  // namespace platform

// FM music: CMF files played on an emulated OPL chip.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class Copl;
class CPlayer;

namespace platform {

// Checks a CMF file and rewrites it in the plain form the player reads
// safely: a version 1.1 header without tags, at most 128 instruments, and
// an event stream of channel messages with explicit status bytes (note-offs
// as note-ons of velocity 0), every data byte below 128, a program change
// to instrument 0 on every channel before the first note, other system and
// meta events dropped (their delays kept) and one end-of-track at the end.
// Nothing when the file is not a CMF file or its events run past the end.
std::optional<std::vector<uint8_t>> NormalizeCmf(const std::vector<uint8_t>& file);

// One loaded song with its own chip; renders 16-bit stereo at a fixed rate.
class CmfSong {
 public:
  // Nothing when the player refuses the (normalized) file.
  static std::unique_ptr<CmfSong> Load(const std::vector<uint8_t>& normalized, int rate);
  ~CmfSong();
  void Rewind();
  // Adds up to frames frames to out (interleaved stereo, 32-bit sums);
  // returns the frames rendered, fewer when the song ended.
  int Render(int32_t* out, int frames, int gain_q16);
  // Plays frames without sounding them: the song's events and delays run
  // as in Render, the chip makes no samples. Returns the frames passed.
  int Skip(int frames);
  bool Ended() const { return ended_; }

 private:
  CmfSong() = default;
  int Play(int32_t* out, int frames, int gain_q16);  // out null: unheard
  std::unique_ptr<Copl> opl_;
  std::unique_ptr<CPlayer> player_;
  int rate_ = 0;
  double framesDue_ = 0;  // frames owed to the current tick (fractional)
  bool ended_ = false;
  std::vector<int16_t> buffer_;
};

}  // namespace platform

// FM music: CMF files played on an emulated OPL chip.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sound/song_samples.h"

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
// The chip's samples are kept as they are made (song_samples.h): a play
// after the first replays them, and a play cut short and started again
// replays what was made and goes on making the rest with the same chip.
// A song never unheard and within the size limit sounds exactly as if it
// were synthesised every time.
class CmfSong {
 public:
  // Nothing when the player refuses the (normalized) file.
  static std::unique_ptr<CmfSong> Load(const std::vector<uint8_t>& normalized, int rate);
  ~CmfSong();
  // Back to the beginning of the song.
  void Rewind();
  // Adds up to frames frames to out (interleaved stereo, 32-bit sums);
  // returns the frames rendered, fewer when the song ended.
  int Render(int32_t* out, int frames, int gain_q16);
  // Plays frames without sounding them: the song's events and delays run
  // as in Render; frames not yet kept are not made at all. Returns the
  // frames passed.
  int Skip(int frames);
  bool Ended() const { return ended_; }
  // Bytes holding the kept samples, and whether the whole song is kept.
  size_t KeptBytes() const { return kept_.Bytes(); }
  bool FullyKept() const { return keeping_ && madeAll_; }

  // The kept samples as bytes once the whole song is kept (else empty), and
  // a song just loaded taking such bytes as its samples: false when they
  // are not. The name of the file for them says what made them: the song,
  // the rate and the synthesiser's version.
  std::string SaveKept() const;
  bool Adopt(std::string_view bytes, std::shared_ptr<const void> keep = nullptr);  // see SongSamples::Restore
  static std::string KeptFileName(const std::vector<uint8_t>& normalized, int rate);

  // Past this a song is no longer kept (about four minutes of music).
  static constexpr size_t kMaxKeptBytes = 32u << 20;

 private:
  CmfSong() = default;
  int Play(int32_t* out, int frames, int gain_q16);  // out null: unheard
  // Runs the chip (or only the song's events, unheard) for up to frames
  // frames from where it stands; returns them, 0 at the end of the song.
  int Make(int16_t* samples, int frames);
  void Restart();  // the chip and the player from the beginning
  std::unique_ptr<Copl> opl_;
  std::unique_ptr<CPlayer> player_;
  int rate_ = 0;
  double framesDue_ = 0;  // frames owed to the current tick (fractional)
  bool madeAll_ = false;  // the player reached the end of the song
  bool ended_ = false;    // this play reached it
  // The kept samples and the play's place in them; while keeping, the chip
  // stands at their end. An unheard play or the size limit stops keeping.
  SongSamples kept_;
  SongSamples::Cursor at_;
  // Unheard frames past at_ not decoded yet: skipping only counts them, and
  // they are decoded (to find the predictor's state) only if the play is
  // heard again before it ends.
  uint64_t unread_ = 0;
  void CatchUp();
  bool keeping_ = true;
  bool tooLong_ = false;  // passed the size limit once: never kept
  uint64_t made_ = 0;     // frames the chip has run since its reset
  std::vector<int16_t> buffer_;
};

}  // namespace platform

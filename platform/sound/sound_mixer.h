// The sound driver's mixer: music, one voice recording and PC-speaker tones
// summed into 16-bit stereo. It is the source every audio output pulls
// from; the driver changes it only while holding the output's lock.
#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/sound/cmf_song.h"
#include "platform/sound/voice_clip.h"

namespace platform {

class SoundMixer : public AudioSource {
 public:
  explicit SoundMixer(int rate) : rate_(rate) {}
  void Render(int16_t* interleaved_stereo, int frames) override;
  // Music, voice and tones move on without being synthesised.
  void Skip(int frames) override;
  uint64_t Endings() const override { return endings_; }
  void RenderPart(int16_t* interleaved_stereo, int frames, Part part) override;
  bool PartSounding(Part part) const override {
    return part == Part::kMusic ? musicOn_ : voiceOn_ || !tones_.empty();
  }
  MusicPlay Music() const override;
  void SkipMusic(int frames) override;

  int Rate() const { return rate_; }

  // Music device. A new song replaces the old one, stopped; the old one is
  // returned, to be freed outside the lock. The driver keeps songs to play
  // them again, so they are shared. file names the song for an output that
  // has recordings of songs (Music).
  std::shared_ptr<CmfSong> SetSong(std::shared_ptr<CmfSong> song, std::string file = {});
  void StartMusic();
  void StopMusic() { musicOn_ = false; }
  bool MusicPlaying() const { return musicOn_; }

  // Voice device. A new clip replaces the old one, stopped.
  void SetClip(std::shared_ptr<const VoiceClip> clip);
  void StartVoice();
  void StopVoice() { voiceOn_ = false; }
  bool VoicePlaying() const { return voiceOn_; }

  // PC speaker: tones play one after another, each for its frames.
  void QueueTone(double hz, int64_t frames);

  // Whether anything plays: music, a recording or a tone.
  bool Sounding() const { return musicOn_ || voiceOn_ || !tones_.empty(); }

  enum Channel { kMaster,
                 kVoice,
                 kMusic,
                 kSpeaker,
                 kChannels };
  void SetGain(Channel c, double gain);  // 0..1
  // The player's volume over everything the game set (0..1; 1 leaves the
  // samples exactly as the game's settings make them).
  void SetVolume(double gain);

 private:
  struct Tone {
    double hz;
    int64_t frames;
  };
  void Mix(int16_t* out, int frames, bool music, bool effects);
  void MixMusic(int frames);
  void MixVoice(int frames);
  void MixTones(int frames);
  // Counts what came to its end since Playing() was taken.
  struct Playing {
    bool music, voice, tone;
  };
  Playing Now() const { return {musicOn_, voiceOn_, !tones_.empty()}; }
  void CountEndings(Playing before);
  int Q16(Channel c) const;

  int rate_;
  std::vector<int32_t> sum_;
  std::shared_ptr<CmfSong> song_;
  std::string songFile_;
  bool musicOn_ = false;
  uint64_t musicPlay_ = 0;   // plays started so far
  uint64_t musicFrame_ = 0;  // frames of this play gone by
  std::shared_ptr<const VoiceClip> clip_;
  bool voiceOn_ = false;
  uint64_t voicePos_ = 0;  // position in the clip, 32.32 fixed point
  std::deque<Tone> tones_;
  double tonePhase_ = 0;  // 0..1 of the square wave's period
  double gain_[kChannels] = {1, 1, 1, 1};
  double volume_ = 1;
  uint64_t endings_ = 0;
};

}  // namespace platform

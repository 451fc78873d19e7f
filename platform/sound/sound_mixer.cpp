/*
 * Adds a song, a voice clip and a queue of square-wave tones into 32-bit sums, then clamps them to
 * 16-bit stereo. Rendering and skipping move the same positions, so either can follow the other.
 * Starting a song or clip needs it set first, and setting one leaves it stopped. Both paths
 * compare what played before and after, and so count the sounds that ran out by themselves.
 */
#include "platform/sound/sound_mixer.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Levels before the channel gains: the FM chip doubled (one of its voices
// alone peaks near -18 dBFS), recordings a little below full scale, the
// speaker's square wave at about -16 dBFS (square waves sound loud for
// their amplitude).
constexpr double kMusicLevel = 2.0;
constexpr double kVoiceLevel = 0.8;
constexpr int32_t kToneAmplitude = 5000;

}  // namespace

std::shared_ptr<CmfSong> SoundMixer::SetSong(std::shared_ptr<CmfSong> song, std::string file) {
  std::swap(song_, song);
  // After the swap song_ is the new song, so the name is kept only when there is one.
  songFile_ = song_ ? std::move(file) : std::string();
  musicOn_ = false;
  return song;
}

void SoundMixer::StartMusic() {
  if (!song_) return;
  song_->Rewind();
  musicOn_ = true;
  // The play number tells a restart from the same play continuing, as the frame count returns to 0
  // both times.
  ++musicPlay_;
  musicFrame_ = 0;
}

AudioSource::MusicPlay SoundMixer::Music() const {
  if (!musicOn_ || !song_) return {};
  // Rounded exactly as in MixMusic, so the reported gain equals the one applied.
  return {songFile_, musicPlay_, musicFrame_, std::lround(kMusicLevel * Q16(kMusic)) / 65536.0};
}

void SoundMixer::SkipMusic(int frames) {
  if (frames <= 0 || !musicOn_ || !song_) return;
  const Playing before = Now();
  musicFrame_ += static_cast<uint64_t>(song_->Skip(frames));
  if (song_->Ended()) musicOn_ = false;
  CountEndings(before);
}

void SoundMixer::SetClip(std::shared_ptr<const VoiceClip> clip) {
  clip_ = std::move(clip);
  voiceOn_ = false;
}

void SoundMixer::StartVoice() {
  if (!clip_) return;
  voicePos_ = 0;
  // An empty clip never starts; MixVoice relies on this when it computes length - 1.
  voiceOn_ = clip_->Frames() > 0;
}

void SoundMixer::QueueTone(double hz, int64_t frames) {
  // A tone of 0 Hz is a pause: silent, but it takes its frames and counts as sounding.
  if (frames > 0) tones_.push_back({hz, frames});
}

void SoundMixer::SetGain(Channel c, double gain) {
  gain_[c] = std::clamp(gain, 0.0, 1.0);
}

void SoundMixer::SetVolume(double gain) { volume_ = std::clamp(gain, 0.0, 1.0); }

int SoundMixer::Q16(Channel c) const {
  // Gains multiply into 16.16 fixed point: master 0.5 and channel 0.5 at full volume give 16384, a
  // quarter.
  return static_cast<int>(std::lround(gain_[kMaster] * gain_[c] * volume_ * 65536.0));
}

void AudioSource::Skip(int frames) {
  std::vector<int16_t> unheard(2 * static_cast<size_t>(std::max(frames, 0)));
  Render(unheard.data(), frames);
}

void SoundMixer::CountEndings(Playing before) {
  const Playing after = Now();
  // Tones count once, when the queue empties, not one by one. StopMusic and StopVoice act outside
  // the before/after pair, so a stop is no ending.
  endings_ += (before.music && !after.music) + (before.voice && !after.voice) + (before.tone && !after.tone);
}

void SoundMixer::Skip(int frames) {
  if (frames <= 0 || rate_ <= 0) return;
  const Playing before = Now();
  if (musicOn_ && song_) {
    musicFrame_ += static_cast<uint64_t>(song_->Skip(frames));
    if (song_->Ended()) musicOn_ = false;
  }
  if (voiceOn_ && clip_) {
    // Clip frames per output frame in 32.32: a clip at 11025 played at 44100 gives 0x40000000, a
    // quarter frame.
    const uint64_t step = (static_cast<uint64_t>(clip_->rate) << 32) / static_cast<uint64_t>(rate_);
    voicePos_ += step * static_cast<uint64_t>(frames);
    if ((voicePos_ >> 32) >= clip_->Frames()) voiceOn_ = false;
  }
  int64_t left = frames;
  // Skipping 400 frames over tones of 300 and 500 drops the first and leaves 400 of the second.
  while (left > 0 && !tones_.empty()) {
    Tone& t = tones_.front();
    const int64_t n = std::min(t.frames, left);
    t.frames -= n;
    left -= n;
    if (t.frames == 0) tones_.pop_front();
  }
  CountEndings(before);
}

void AudioSource::RenderPart(int16_t* out, int frames, Part part) {
  // The whole mix counts as music and the effects are silence, so the two parts together hold each
  // sound once.
  if (part == Part::kMusic)
    Render(out, frames);
  else
    std::fill(out, out + 2 * static_cast<ptrdiff_t>(std::max(frames, 0)), int16_t{0});
}

void SoundMixer::Render(int16_t* out, int frames) { Mix(out, frames, true, true); }

void SoundMixer::RenderPart(int16_t* out, int frames, Part part) {
  // Each part advances only its own sounds, so both must be rendered to move everything on.
  Mix(out, frames, part == Part::kMusic, part == Part::kEffects);
}

void SoundMixer::Mix(int16_t* out, int frames, bool music, bool effects) {
  if (frames <= 0) return;
  sum_.assign(2 * static_cast<size_t>(frames), 0);
  // The voice and tone steps divide by rate_; without a positive rate the output is silence.
  if (rate_ > 0) {
    const Playing before = Now();
    if (music) MixMusic(frames);
    if (effects) {
      MixVoice(frames);
      MixTones(frames);
    }
    CountEndings(before);
  }
  // Clamping waits until everything is added: 30000 + 5000 becomes 32767 instead of wrapping.
  for (size_t i = 0; i < sum_.size(); ++i)
    out[i] = static_cast<int16_t>(std::clamp<int32_t>(sum_[i], -32768, 32767));
}

void SoundMixer::MixMusic(int frames) {
  if (!musicOn_ || !song_) return;
  musicFrame_ += static_cast<uint64_t>(
      song_->Render(sum_.data(), frames, static_cast<int>(std::lround(kMusicLevel * Q16(kMusic)))));
  if (song_->Ended()) musicOn_ = false;  // a song plays once
}

void SoundMixer::MixVoice(int frames) {
  if (!voiceOn_ || !clip_) return;
  const VoiceClip& c = *clip_;
  const uint64_t length = c.Frames();
  const uint64_t step = (static_cast<uint64_t>(c.rate) << 32) / static_cast<uint64_t>(rate_);
  const int64_t gain = std::lround(kVoiceLevel * Q16(kVoice));
  const size_t ch = static_cast<size_t>(c.channels);
  for (int i = 0; i < frames; ++i) {
    uint64_t at = voicePos_ >> 32;
    if (at >= length) {
      voiceOn_ = false;
      return;
    }
    // Linear interpolation between this frame and the next.
    int64_t frac = static_cast<int64_t>((voicePos_ & 0xFFFFFFFFu) >> 16);
    // The last frame has no successor and is interpolated with itself.
    uint64_t next = std::min(at + 1, length - 1);
    for (size_t k = 0; k < 2; ++k) {
      size_t src = ch == 2 ? k : 0;
      int64_t a = c.samples[at * ch + src], b = c.samples[next * ch + src];
      int64_t s = a + (((b - a) * frac) >> 16);
      sum_[2 * static_cast<size_t>(i) + k] += static_cast<int32_t>((s * gain) >> 16);
    }
    voicePos_ += step;
  }
  // A clip ending exactly with the buffer stops now, so this call counts its ending.
  if ((voicePos_ >> 32) >= length) voiceOn_ = false;
}

void SoundMixer::MixTones(int frames) {
  const int32_t amplitude =
      static_cast<int32_t>((static_cast<int64_t>(kToneAmplitude) * Q16(kSpeaker)) >> 16);
  int i = 0;
  while (i < frames && !tones_.empty()) {
    Tone& t = tones_.front();
    // Periods per output frame: 441 Hz at 44100 is 0.01, so 50 frames high, then 50 low.
    const double step = t.hz > 0 ? t.hz / rate_ : 0;
    int64_t n = std::min<int64_t>(t.frames, frames - i);
    for (int64_t k = 0; k < n; ++k, ++i) {
      // Frequencies above what the rate can carry are left silent.
      if (step > 0 && step < 0.5) {
        int32_t v = tonePhase_ < 0.5 ? amplitude : -amplitude;
        sum_[2 * static_cast<size_t>(i)] += v;
        sum_[2 * static_cast<size_t>(i) + 1] += v;
        tonePhase_ += step;
        // One subtraction is enough, as step is below 0.5. The phase carries over into the next
        // tone.
        if (tonePhase_ >= 1) tonePhase_ -= 1;
      }
    }
    t.frames -= n;
    if (t.frames == 0) tones_.pop_front();
  }
}

}  // namespace platform

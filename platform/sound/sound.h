// The sound driver: a music device (CMF files on an FM synthesiser), a voice
// device (VOC recordings) and a mixer, plus PC-speaker tones. Without audio
// output the driver is absent and every request fails without effect.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

constexpr int kMusicDevice = 1;
constexpr int kVoiceDevice = 2;
constexpr int kMixerDevice = 4;

// Frames a second of the sound output; the songs' samples shipped with the
// game are made at this rate (tools/music/songsamples).
constexpr int kSoundRate = 44100;

// SoundLoad status codes besides 0.
constexpr int kSoundNoDriver = 1;     // no audio output: nothing was requested
constexpr int kSoundFileMissing = 2;  // no such file in the data directory
constexpr int kSoundUnreadable = 5;   // the file exists but cannot be read
constexpr int kSoundEmptyName = 9;    // no file name given
constexpr int kSoundBadFile = 11;     // not a music (CMF) or voice (VOC) file
constexpr int kSoundBadDevice = 12;   // the device loads no files

// Opens audio output through the back end (unless disabled); call once
// after the back end exists. Without the card the output still opens for
// the PC speaker, but the driver is absent.
void SoundInit(bool enabled, bool card = true);
// Closes the output; loaded files are forgotten, the log is kept.
void SoundShutdown();
// Back to no driver, no log (ResetState calls it).
void SoundResetState();

int SoundDriverPresent();  // nonzero when audio output is open
// Loads a file of the data directory on a device; status 0 = loaded, else
// an error code (9 for an empty name). A failed load changes nothing.
void SoundLoad(int device, const std::string& file, int& status);
void SoundStart(int device);
void SoundStop(int device);
int SoundStatus(int device);  // 0 = idle
// The mixer: a picks the channel (0 everything, 1 voice, 2 music; other
// values are ignored), b of c is the share of full sound power it gets:
// gain = sqrt(b / c), b clamped to 0..c, c <= 0 silences. Start-up's
// (2, 10, 100) puts the music 10 dB down, where it stays behind the voice
// effects that (1, 255, 255) plays at full level. Everything starts full.
void SoundSetting(int a, int b, int c);

// The player's master volume, over everything the game sets: steps 0
// (silent) to kVolumeSteps (full, the start), kVolumeStepDb apart, and a
// mute that silences without losing the step. It covers music, voices and
// the speaker, lasts across SoundInit and SoundShutdown (SoundResetState
// brings back full and unmuted), is never logged, and at its start values
// leaves the output exactly as the game's requests make it.
constexpr int kVolumeSteps = 10;
constexpr double kVolumeStepDb = 4;
double VolumeGain(int step);    // 1 at kVolumeSteps, 0 at 0 and below
void SoundSetVolume(int step);  // clamped to 0..kVolumeSteps
int SoundVolume();
void SoundSetMuted(bool muted);
bool SoundMuted();

// A square-wave tone on the PC speaker; returns after the tone has sounded
// (ticks of 1/18.2 s, fractions allowed), on the back end's clock, whether
// or not there is audio output. Frequency 0 is a rest.
void SpeakerTone(double frequency_hz, double ticks);

// Called by the retrace clock at every retrace: tells the audio output
// whether anything sounds (it may let its device go meanwhile) and gives
// up the card when the output could not have its device after all.
void SoundRetrace();
// How many plays have ended so far (AudioSource::Endings); 0 without sound.
uint64_t SoundEndings();

// Every request, with the virtual time in retraces, when logging is on.
struct SoundCall {
  uint64_t retrace;
  std::string text;  // e.g. "load 2 BOTON.VOC 0", "start 2", "tone 501 0.05"
};
void SoundLogEnable(bool on);
const std::vector<SoundCall>& SoundLog();

}  // namespace platform

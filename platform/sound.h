// The sound driver: a music device (CMF files on an FM synthesiser), a voice
// device (VOC recordings) and a mixer, plus PC-speaker tones. Without audio
// output the driver is absent and every request fails without effect.
#pragma once
#include <string>
#include <vector>

namespace platform {

constexpr int kMusicDevice = 1;
constexpr int kVoiceDevice = 2;
constexpr int kMixerDevice = 4;

// Opens audio output through the back end (unless disabled); call once
// after the back end exists.
void SoundInit(bool enabled);
void SoundShutdown();

int SoundDriverPresent();  // nonzero when audio output is open
// Loads a file of the data directory on a device; status 0 = loaded, else
// an error code (9 for an empty name). A failed load changes nothing.
void SoundLoad(int device, const std::string& file, int& status);
void SoundStart(int device);
void SoundStop(int device);
int SoundStatus(int device);  // 0 = idle
void SoundSetting(int a, int b, int c);

// A square-wave tone on the PC speaker; returns after the tone has sounded
// (ticks of 1/18.2 s, fractions allowed).
void SpeakerTone(double frequency_hz, double ticks);

// Every request, with the virtual time in retraces, when logging is on.
struct SoundCall {
  uint64_t retrace;
  std::string text;  // e.g. "load 2 BOTON.VOC 0", "start 2", "tone 501 0.05"
};
void SoundLogEnable(bool on);
const std::vector<SoundCall>& SoundLog();

}  // namespace platform

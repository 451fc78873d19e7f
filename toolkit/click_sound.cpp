/*
 * Turns a widget's sound text into silence, a run of speaker tones or a voice file. The tone
 * tables are compile-time constants, so the spans handed out stay valid for the whole run.
 */
#include "toolkit/click_sound.h"

#include <array>

#include "platform/sound/sound.h"

namespace toolkit {
namespace {

constexpr double kToneTicks = 0.05;

constexpr std::array<int, 5> kButton{501, 601, 701, 801, 901};
constexpr std::array<int, 20> kBlue = [] {
  std::array<int, 20> t{};
  // i = 0 gives 501 and i = 19 gives 2401, in steps of 100.
  for (int i = 0; i < 20; ++i) t[static_cast<size_t>(i)] = 1 + 100 * i + 500;
  return t;
}();
constexpr std::array<int, 1> kRadio{1500};

}  // namespace

std::span<const int> ButtonTones() { return kButton; }
std::span<const int> TitleBarTones() { return kBlue; }
std::span<const int> RadioTones() { return kRadio; }

bool IsVoiceSound(const std::string& sound) { return !sound.empty() && sound != "PC"; }

void PlayClickSound(const std::string& sound, std::span<const int> tones) {
  if (sound.empty()) return;
  if (sound == "PC") {
    for (int f : tones) platform::SpeakerTone(f, kToneTicks);
    return;
  }
  int status = 0;
  platform::SoundLoad(platform::kVoiceDevice, sound, status);
  platform::SoundStart(platform::kVoiceDevice);
}

}  // namespace toolkit

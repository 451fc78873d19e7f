// The sound a clickable widget makes: "" is silent, "PC" plays the widget's
// own pattern of short speaker tones, any other text names a voice file
// played on the sound driver's voice device (nothing waits for its end).
#pragma once
#include <span>
#include <string>

namespace toolkit {

// Tone patterns, in Hz, each tone 0.05 clock ticks long.
std::span<const int> ButtonTones();    // 501, 601, 701, 801, 901
std::span<const int> TitleBarTones();  // 501, 601, ... 2401
std::span<const int> RadioTones();     // 1500

void PlayClickSound(const std::string& sound, std::span<const int> tones);

// Whether the sound is a voice file (neither silent nor "PC").
bool IsVoiceSound(const std::string& sound);

}  // namespace toolkit

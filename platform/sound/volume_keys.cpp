#include "platform/sound/volume_keys.h"

#include <algorithm>
#include <cctype>

#include "platform/sound/sound.h"

namespace platform {
namespace {

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

VolumeKey VolumeKeyFor(bool ctrl, bool alt_or_gui, std::string_view key_name) {
  if (!ctrl || alt_or_gui) return VolumeKey::kNone;
  if (SameName(key_name, "M")) return VolumeKey::kMute;
  if (SameName(key_name, "Up") || SameName(key_name, "Keypad +")) return VolumeKey::kLouder;
  if (SameName(key_name, "Down") || SameName(key_name, "Keypad -")) return VolumeKey::kSofter;
  return VolumeKey::kNone;
}

void ApplyVolumeKey(VolumeKey key) {
  switch (key) {
    case VolumeKey::kMute: SoundSetMuted(!SoundMuted()); break;
    case VolumeKey::kLouder:
    case VolumeKey::kSofter:
      SoundSetVolume(SoundVolume() + (key == VolumeKey::kLouder ? 1 : -1));
      SoundSetMuted(false);
      break;
    case VolumeKey::kNone: break;
  }
}

std::string VolumeTitle(int step, bool muted) {
  // Plain ASCII: SDL passes titles to X11 through the C library's locale,
  // which stays "C" in this program, and there a dash beyond ASCII left the title
  // unchanged (or garbled) in the window manager.
  const std::string title = "Trotamapa - ";
  if (muted) return title + "silencio";
  int percent = std::clamp(step, 0, kVolumeSteps) * 100 / kVolumeSteps;
  return title + "volumen " + std::to_string(percent) + "%";
}

}  // namespace platform

// The window's own sound keys: Ctrl+M mutes and unmutes, Ctrl+Up and
// Ctrl+Down (or Ctrl with the keypad's + and -) step the master volume.
// The back end handles them itself; the game never sees them, while M and
// the arrows without Ctrl still reach it.
#pragma once
#include <string>
#include <string_view>

namespace platform {

enum class VolumeKey { kNone,
                       kMute,
                       kLouder,
                       kSofter };

// What a key press does to the volume, from its modifiers and its key's
// name as SDL names keys ("M", "Up", "Down", "Keypad +", "Keypad -"; any
// letter case). Ctrl with Alt or the system key is left alone: AltGr
// arrives as Ctrl+Alt on some systems and types characters.
VolumeKey VolumeKeyFor(bool ctrl, bool alt_or_gui, std::string_view key_name);

// The volume change a key asks for: the mute key flips the mute; the step
// keys move the step by one (within 0..kVolumeSteps) and lift the mute.
void ApplyVolumeKey(VolumeKey key);

// The window title that shows the volume for a moment:
// "Trotamapa - volumen 60%", or "Trotamapa - silencio" when muted.
std::string VolumeTitle(int step, bool muted);

}  // namespace platform

// PANEL.PAL: one palette record, 256 entries of red, green and blue levels
// 0..63, 768 raw bytes.
#pragma once
#include <string>
#include <string_view>

#include "platform/kit/kit.h"

namespace data {

// Rejects a short file ("Input past end of file: PANEL.PAL") and a level
// above 63 ("Illegal function call: PANEL.PAL entry 17 green level 70 above
// 63"). Bytes after the record are ignored.
platform::Palette ReadPalette(const std::string& path);
platform::Palette ParsePalette(const std::string& label, std::string_view bytes);
void WritePalette(const std::string& path, const platform::Palette& palette);
// Fails with the same message when a level is above 63; label names the
// palette's file.
void CheckPalette(const platform::Palette& palette, const std::string& label);

// Start-up: PANEL.PAL of the data directory into the panel palette.
void LoadPanelPalette();

}  // namespace data

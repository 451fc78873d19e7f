// BLASTER.BAT: a two-line batch file that sets the sound card's environment
// variable from the port, interrupt and DMA choices of the configuration.
#pragma once
#include <string>

#include "data/state.h"

namespace options {

// "BLASTER=A220 I5 D1 T3" for port 1, interrupt 4, DMA 2; a choice outside
// its range leaves its piece out.
std::string BlasterSetting(int port, int interrupt, int dma);
// "@ECHO OFF" and "SET " + the setting, each line ended by CR LF.
std::string BlasterFileText(int port, int interrupt, int dma);
// Replaces BLASTER.BAT in the user directory with the configuration's
// choices (atomically: a failed write leaves the old file whole). Throws
// platform::FatalError when the file cannot be written.
void WriteBlasterFile(const data::Config& c);

}  // namespace options

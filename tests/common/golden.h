// Screens against golden pictures, tests/golden/<name>.png, where name
// starts with the test folder ("shell/menu"). Both the palette indices and
// the palette must match. UPDATE_GOLDEN=1 writes the golden instead (look at
// it before keeping it). On a mismatch the screen goes to
// <build>/golden_actual/<name>.png and its differing pixels, in red on the
// golden darkened, to <name>.diff.png.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/kit/png_file.h"

namespace tests {

void ExpectGolden(const std::string& name, const platform::IndexedPicture& screen);
// A 320 x 200 frame shown in a palette of 6-bit levels.
void ExpectGolden(const std::string& name, const uint8_t* frame, const std::array<uint8_t, 768>& palette6);
// A PNG a replay script wrote with "shot"; the golden is a copy of it.
void ExpectGoldenFile(const std::string& name, const std::filesystem::path& shot);

// Whether UPDATE_GOLDEN=1 asks for goldens to be written.
bool UpdatingGoldens();

}  // namespace tests

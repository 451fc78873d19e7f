// Indexed PNG pictures of the screen: 8 bits per pixel with the 256-colour
// palette, levels 0..63 widened to 0..255 as v x 255 / 63 rounded.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The 8-bit level of a 6-bit palette level.
constexpr uint8_t WidenLevel(uint8_t v) { return static_cast<uint8_t>((v * 255 + 31) / 63); }

// Writes width x height palette indices with a 768-byte 6-bit palette,
// atomically (platform/files/atomic_file.h). False (and no file) when it cannot be
// written, with the reason in why when there is one.
bool WritePng(const std::string& path, const uint8_t* pixels, int width, int height,
              const uint8_t* palette6, std::string* why = nullptr);

struct IndexedPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;     // palette indices, row by row
  std::array<uint8_t, 768> rgb{};  // the file's palette, 8-bit levels
};
// Reads an 8-bit palette PNG as its indices; false when the file is
// missing or not such a picture.
bool ReadPng(const std::string& path, IndexedPicture& out);

}  // namespace platform

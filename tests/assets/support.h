// Paths and small readers shared by the asset tests.
#pragma once
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace assettest {

inline const std::string kSource = TROTAMAPA_SOURCE_DIR;
inline const std::string kAssets = kSource + "/assets/";

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<uint8_t> ReadAsset(const std::string& name) { return ReadBytes(kAssets + name); }

}  // namespace assettest

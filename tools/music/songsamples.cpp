// songsamples: makes the samples the sound driver keeps of each song (one
// play to its end on a freshly reset chip, at the sound output's rate) and
// writes them into the data folder under the name the driver looks for
// there, so that a song's first play on a machine replays them. Samples of
// that kind in the folder that none of the songs given has now (an older
// song or synthesiser) are removed.
//
//   songsamples DATA_DIR SONG.CMF...
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/files/atomic_file.h"
#include "platform/sound/cmf_song.h"
#include "platform/sound/sound.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: songsamples DATA_DIR SONG.CMF...\n");
    return 2;
  }
  const fs::path dir = argv[1];
  std::set<std::string> made;
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    const std::vector<uint8_t> file{std::istreambuf_iterator<char>(in), {}};
    const auto normalized = platform::NormalizeCmf(file);
    auto song = normalized ? platform::CmfSong::Load(*normalized, platform::kSoundRate) : nullptr;
    if (!song) {
      std::fprintf(stderr, "songsamples: %s: not a song the sound driver plays\n", argv[i]);
      return 1;
    }
    // As the mixer pulls it: the samples kept are the chip's, whatever the
    // pieces and the gain.
    std::vector<int32_t> chunk(2 * 1024);
    while (!song->Ended()) song->Render(chunk.data(), 1024, 0);
    const std::string bytes = song->SaveKept();
    if (bytes.empty()) {
      std::fprintf(stderr, "songsamples: %s: too long to keep\n", argv[i]);
      return 1;
    }
    const std::string name = platform::CmfSong::KeptFileName(*normalized, platform::kSoundRate);
    std::string why;
    if (!platform::WriteFileAtomic((dir / name).string(), bytes, &why, platform::Durability::kRenamed)) {
      std::fprintf(stderr, "songsamples: %s %s\n", (dir / name).c_str(), why.c_str());
      return 1;
    }
    made.insert(name);
  }
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    const std::string n = e.path().filename().string();
    if (n.rfind("song-", 0) == 0 && e.path().extension() == ".samples" && !made.count(n)) fs::remove(e.path(), ec);
  }
  return 0;
}

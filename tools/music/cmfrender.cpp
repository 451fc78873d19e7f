// cmfrender: plays a CMF file through the game's FM music path (the same
// checks and player the sound driver uses) into a 16-bit stereo WAV file,
// to listen to the music or measure it.
//
//   cmfrender IN.CMF OUT.wav [MAX_SECONDS]
//
// Prints the song's length in seconds (where it ends by itself) and its peak.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/sound/cmf_song.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: cmfrender IN.CMF OUT.wav [MAX_SECONDS]\n");
    return 2;
  }
  const int rate = 44100;
  const double max_seconds = argc == 4 ? std::atof(argv[3]) : 120;
  std::ifstream in(argv[1], std::ios::binary);
  std::vector<uint8_t> file{std::istreambuf_iterator<char>(in), {}};
  auto normalized = platform::NormalizeCmf(file);
  if (!normalized) {
    std::fprintf(stderr, "cmfrender: %s: not a CMF file the driver accepts\n", argv[1]);
    return 1;
  }
  auto song = platform::CmfSong::Load(*normalized, rate);
  if (!song) {
    std::fprintf(stderr, "cmfrender: %s: the player refuses it\n", argv[1]);
    return 1;
  }
  std::vector<int16_t> pcm;
  std::vector<int32_t> chunk(2 * 1024);
  int peak = 0;
  while (!song->Ended() && pcm.size() / 2 < max_seconds * rate) {
    std::fill(chunk.begin(), chunk.end(), 0);
    int frames = song->Render(chunk.data(), 1024, 65536);
    for (int i = 0; i < 2 * frames; ++i) {
      int v = std::max(-32768, std::min(32767, chunk[i]));
      peak = std::max(peak, std::abs(v));
      pcm.push_back(static_cast<int16_t>(v));
    }
    if (frames < 1024) break;
  }
  std::ofstream out(argv[2], std::ios::binary);
  auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 255)); };
  auto u16 = [&](uint32_t v) { for (int i = 0; i < 2; ++i) out.put(static_cast<char>((v >> (8 * i)) & 255)); };
  const uint32_t bytes = static_cast<uint32_t>(pcm.size() * 2);
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(2);
  u32(rate);
  u32(rate * 4);
  u16(4);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  for (int16_t s : pcm) u16(static_cast<uint16_t>(s));
  std::printf("%s: %.2f s%s, peak %d\n", argv[1], pcm.size() / 2.0 / rate, song->Ended() ? "" : " (cut)", peak);
  return out ? 0 : 1;
}

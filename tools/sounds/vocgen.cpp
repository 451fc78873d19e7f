// vocgen: turns an 8-bit unsigned mono WAV file into a Creative Voice File:
// the file header, one sound-data block (time constant, no packing) and the
// terminator.
//
//   vocgen IN.wav OUT.VOC
//
// The WAV rate must be one a time constant gives exactly enough
// (1000000 / (256 - tc), within half a hertz), so the recording plays at the
// speed it was made.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

uint32_t Le(const std::vector<uint8_t>& b, size_t at, int n) {
  uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = v << 8 | b[at + i];
  return v;
}

int Fail(const char* file, const std::string& why) {
  std::fprintf(stderr, "vocgen: %s: %s\n", file, why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: vocgen IN.wav OUT.VOC\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::vector<uint8_t> w{std::istreambuf_iterator<char>(in), {}};
  if (w.size() < 12 || std::string(w.begin(), w.begin() + 4) != "RIFF" ||
      std::string(w.begin() + 8, w.begin() + 12) != "WAVE")
    return Fail(argv[1], "not a WAV file");
  uint32_t rate = 0;
  const uint8_t* samples = nullptr;
  size_t count = 0;
  for (size_t at = 12; at + 8 <= w.size();) {
    std::string id(w.begin() + static_cast<long>(at), w.begin() + static_cast<long>(at) + 4);
    size_t size = Le(w, at + 4, 4);
    if (at + 8 + size > w.size()) return Fail(argv[1], "chunk runs past the end");
    if (id == "fmt ") {
      if (size < 16 || Le(w, at + 8, 2) != 1 || Le(w, at + 10, 2) != 1 || Le(w, at + 22, 2) != 8)
        return Fail(argv[1], "expected 8-bit mono PCM");
      rate = Le(w, at + 12, 4);
    } else if (id == "data") {
      samples = w.data() + at + 8;
      count = size;
    }
    at += 8 + size + (size & 1);
  }
  if (!rate || !samples) return Fail(argv[1], "no format or no data");
  if (count == 0 || count > 0xFFFFFF - 2) return Fail(argv[1], "recording empty or too long for one block");
  const int tc = 256 - static_cast<int>(std::lround(1000000.0 / rate));
  if (tc < 0 || tc > 255 || std::fabs(1000000.0 / (256 - tc) - rate) > 0.5)
    return Fail(argv[1], "rate " + std::to_string(rate) + " Hz has no exact time constant");

  std::vector<uint8_t> out;
  const char sig[] = "Creative Voice File\x1A";
  out.insert(out.end(), sig, sig + 20);
  const uint16_t version = 0x010A, check = static_cast<uint16_t>(~version + 0x1234);
  for (uint16_t v : {uint16_t{0x1A}, version, check}) {
    out.push_back(v & 255);
    out.push_back(v >> 8);
  }
  const uint32_t length = static_cast<uint32_t>(count) + 2;
  out.insert(out.end(), {1, static_cast<uint8_t>(length & 255), static_cast<uint8_t>((length >> 8) & 255),
                         static_cast<uint8_t>(length >> 16), static_cast<uint8_t>(tc), 0});
  out.insert(out.end(), samples, samples + count);
  out.push_back(0);

  std::ofstream f(argv[2], std::ios::binary);
  f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  return f ? 0 : Fail(argv[2], "cannot write");
}

// palettegen: writes the panel palette as 256 "index r g b" lines (levels
// 0..63), ready for `assetgen palette`.
//
//   palettegen OUT.txt [MAP_COLOURS.txt [FLAG_COLOURS.txt]]
//
// The interface and picture entries are designed here. Entries 100..133 come
// from the world map's colour list and 153..204 from the flags' list; when a
// list is missing (or not given) those entries get neutral grey placeholders,
// so the interface can be built before the world data exists.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Rgb {
  int r = 0, g = 0, b = 0;
};

std::array<Rgb, 256> palette;
std::array<bool, 256> assigned{};

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "palettegen: %s\n", message.c_str());
  std::exit(1);
}

// Colours are written as 8-bit web colours and stored as 6-bit levels.
Rgb Hex(unsigned v) {
  auto six = [](unsigned c) { return static_cast<int>(std::lround(c * 63.0 / 255.0)); };
  return {six((v >> 16) & 255), six((v >> 8) & 255), six(v & 255)};
}

void Set(int index, Rgb c) {
  if (assigned[index]) Fail("entry " + std::to_string(index) + " set twice");
  palette[index] = c;
  assigned[index] = true;
}

// A ramp through the given stops, spread over the given entries, mixing in
// linear light so the middle shades do not go muddy.
double ToLinear(int level) {
  double c = level / 63.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
int ToLevel(double lin) {
  double c = lin <= 0.0031308 ? lin * 12.92 : 1.055 * std::pow(lin, 1 / 2.4) - 0.055;
  return static_cast<int>(std::lround(std::clamp(c, 0.0, 1.0) * 63));
}
Rgb Mix(Rgb a, Rgb b, double t) {
  auto m = [t](int x, int y) { return ToLevel(ToLinear(x) * (1 - t) + ToLinear(y) * t); };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}
void Ramp(const std::vector<int>& entries, const std::vector<unsigned>& stops) {
  const int n = static_cast<int>(entries.size());
  const int segments = static_cast<int>(stops.size()) - 1;
  for (int i = 0; i < n; ++i) {
    double pos = n == 1 ? 0 : static_cast<double>(i) * segments / (n - 1);
    int s = std::min(static_cast<int>(pos), segments - 1);
    Set(entries[i], Mix(Hex(stops[s]), Hex(stops[s + 1]), pos - s));
  }
}
std::vector<int> Range(int first, int last) {
  std::vector<int> v;
  for (int i = first; i <= last; ++i) v.push_back(i);
  return v;
}

void Interface() {
  // Fixed entries the screens draw with.
  Set(0, Hex(0x000000));    // text, outlines
  Set(1, Hex(0x1c3a6e));    // label panel face
  Set(18, Hex(0xfff0a0));   // label panel text, visited dots on the map
  Set(4, Hex(0x8c0c0c));    // hot letters, list title bar, radio dots, route lines
  Set(7, Hex(0xbcbcbc));    // grey face
  Set(8, Hex(0x606060));    // dark bevel edge
  Set(24, Hex(0x8c8c8c));   // bevel corner
  Set(15, Hex(0xffffff));   // light edge, light text, plane trail
  Set(10, Hex(0x1e50e6));   // focus ring
  Set(11, Hex(0xff2838));   // crosshair on the map
  Set(12, Hex(0x1cb43c));   // option toggle disc
  Set(33, Hex(0xd8ffd8));   // option toggle light point
  Set(19, Hex(0xfcfcf0));   // list background
  Set(23, {19, 30, 39});    // portrait ground, origin box: both black and white text read on it
  Set(50, Hex(0xf8e088));   // points box
  Set(51, Hex(0xb8ecb0));   // countries box
  Set(53, Hex(0xb8d8f8));   // answers box
  Set(55, Hex(0xf8c0c0));   // failures box
  Set(97, Hex(0xf0e0c0));   // participant name box
  Set(99, Hex(0xe0f0ff));   // country name box
  Set(134, Hex(0x104c30));  // flight panel: coordinates
  Set(135, Hex(0x143c78));  // flight panel: names
  Set(136, Hex(0x6a1c10));  // flight panel: labels
  Set(152, Hex(0x14307c));  // title bars, lit values, highlighted row
  Set(205, Hex(0x0a6e28));  // marked list items
  Set(238, Hex(0x8888a0));  // scroll track
  // The records table, best score first, dark enough to read on grey.
  const unsigned records[10] = {0x5c0000, 0x6a2800, 0x504400, 0x104c00, 0x004a32,
                                0x004a6a, 0x10307a, 0x3a1a7a, 0x6a0a5a, 0x602810};
  for (int i = 0; i < 10; ++i) Set(37 + i, Hex(records[i]));
  // 255 never shows in sprites drawn with the key, but the character
  // selection buttons draw the portraits whole: there it is their ground.
  Set(255, {19, 30, 39});
}

void PictureRamps() {
  // Greys between the interface greys, for outlines and metal.
  Ramp({2, 3, 5, 6, 9, 13, 14, 16, 17, 20, 21, 22}, {0x141414, 0xf0f0f0});
  // Skin, dark to light, and hair.
  Ramp(Range(25, 32), {0x4a2a18, 0x8c5a3a, 0xd8a07a, 0xfcdcc4});
  Set(34, Hex(0x2a1a10));  // dark hair
  Set(35, Hex(0x7a4420));  // brown hair
  Set(36, Hex(0xe8c060));  // fair hair
  // Nine hues in five shades: dark, deep, pure, light, pale.
  const std::vector<int> hues = {47, 48, 49, 52, 54};
  Ramp(hues, {0x500808, 0x9c1818, 0xe03a30, 0xf88878, 0xfcd0c8});  // red
  const unsigned table[8][5] = {
      {0x5a2800, 0xa85000, 0xf08a1c, 0xf8b868, 0xfce0b8},  // orange
      {0x5c4c00, 0xa88c00, 0xf0d020, 0xf8e878, 0xfcf6c8},  // yellow
      {0x0c3c0c, 0x1c7420, 0x3cb03c, 0x90dc80, 0xd0f4c8},  // green
      {0x003c3c, 0x007070, 0x20aca4, 0x80dcd4, 0xc8f4f0},  // teal
      {0x083060, 0x1464a8, 0x38a0e8, 0x90cef8, 0xd0ecfc},  // sky
      {0x0c1450, 0x1c3098, 0x3c5cdc, 0x8ca0f4, 0xccd4fc},  // blue
      {0x301050, 0x5c2898, 0x8c50d0, 0xc09cec, 0xe8d8fc},  // violet
      {0x50103c, 0x981c6c, 0xdc3c9c, 0xf490c8, 0xfcd4ec},  // pink
  };
  for (int h = 0; h < 8; ++h) {
    std::vector<unsigned> stops(table[h], table[h] + 5);
    Ramp(Range(56 + 5 * h, 60 + 5 * h), stops);
  }
  Set(96, Hex(0x4a2c14));  // dark brown
  Set(98, Hex(0xa87448));  // light brown
  // Ocean, deep to shallow, and a sky from zenith to horizon.
  Ramp(Range(137, 144), {0x041c48, 0x0c3c80, 0x2870b8, 0x64b0e0});
  Ramp(Range(145, 151), {0x2c5cb4, 0x6ca0e4, 0xb8dcf8, 0xf4f8fc});
  // Land from lowland green through steppe to mountain and snow.
  Ramp(Range(206, 213), {0x1c5018, 0x3c8828, 0x7cb43c, 0xc8d070});
  Ramp(Range(214, 221), {0x5a3a1c, 0x8c6434, 0xbc9c68, 0xf0f0f0});
  // Sunset and gold, for titles and warm light.
  Ramp(Range(222, 229), {0x5c1008, 0xb83414, 0xf07c18, 0xf8c838, 0xfcf0a0});
  // Night blues, for shadows and dusk.
  Ramp(Range(230, 237), {0x080818, 0x18204c, 0x304080, 0x6c7cb8});
  // Cool steel for metal, and warm creams for paper and cloth.
  Ramp(Range(239, 246), {0x283038, 0x5c6a78, 0x9cacbc, 0xe0e8f0});
  Ramp(Range(247, 254), {0x6c5434, 0xb09870, 0xe8d8b0, 0xfcf8ec});
}

// "index r g b" lines; '#' starts a comment.
bool ReadList(const char* path, int first, int last) {
  if (!path) return false;
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream fields(line);
    int index, r, g, b;
    if (!(fields >> index)) continue;
    std::string where = std::string(path) + ":" + std::to_string(number);
    if (!(fields >> r >> g >> b)) Fail(where + ": expected index r g b");
    if (index < first || index > last)
      Fail(where + ": entry " + std::to_string(index) + " outside " + std::to_string(first) + ".." +
           std::to_string(last));
    for (int v : {r, g, b})
      if (v < 0 || v > 63) Fail(where + ": level above 63");
    Set(index, {r, g, b});
  }
  return true;
}

void Placeholder(int first, int last) {
  for (int i = first; i <= last; ++i)
    if (!assigned[i]) {
      int level = 16 + (i - first) * 32 / (last - first);
      Set(i, {level, level, level});
    }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::fprintf(stderr, "usage: palettegen OUT.txt [MAP_COLOURS.txt [FLAG_COLOURS.txt]]\n");
    return 2;
  }
  Interface();
  PictureRamps();
  bool map = ReadList(argc > 2 ? argv[2] : nullptr, 100, 133);
  bool flags = ReadList(argc > 3 ? argv[3] : nullptr, 153, 204);
  Placeholder(100, 133);
  Placeholder(153, 204);
  for (int i = 0; i < 256; ++i)
    if (!assigned[i]) Fail("entry " + std::to_string(i) + " has no colour");
  std::ofstream out(argv[1], std::ios::binary);
  std::fprintf(stderr, "palettegen: map entries from %s, flag entries from %s\n",
               map ? argv[2] : "placeholders", flags ? argv[3] : "placeholders");
  for (int i = 0; i < 256; ++i)
    out << i << ' ' << palette[i].r << ' ' << palette[i].g << ' ' << palette[i].b << '\n';
  if (!out) Fail(std::string("cannot write ") + argv[1]);
  return 0;
}

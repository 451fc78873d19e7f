/*
 * Converts the country map to and from the bytes of PAISES.MAP: a header, the world raster, the
 * insets one after another and a CRC-32 of all that precedes it. CountryMapBytes and
 * ParseCountryMap have to list the same fields in the same order, since nothing in the file names
 * them. Parsing runs through a Reader that stops on the first shortage. Pixel counts are not
 * stored but worked out again from each raster.
 */
#include "data/country_map.h"

#include <array>

#include "data/state.h"
#include "data/text_file.h"
#include "platform/platform.h"

namespace data {
namespace {

constexpr std::string_view kMagic = "MAPA";
// Compared for equality when read, so a change of layout needs a new number here.
constexpr int kVersion = 1;

// CRC-32 (the polynomial of zip and PNG), a few lines rather than a
// dependency of the data layer on the compression library.
uint32_t Crc32(std::string_view bytes) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      // Works from the lowest bit up; the finished table stands for eight of these steps, so each
      // byte of input costs one look-up.
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// Low byte first, as U16 reads it: 320 goes out as 0x40, 0x01. Bits above the sixteenth are
// dropped.
void Put16(std::string& out, int v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}

// A cursor over bytes it does not own; the label is held by reference and must live as long as the
// reader.
struct Reader {
  const std::string& label;
  std::string_view bytes;
  size_t at = 0;
  std::string_view Take(size_t n) {
    // Subtracting cannot wrap, because at never passes the size, whereas at + n could for a huge
    // n.
    if (bytes.size() - at < n) platform::Fatal("Input past end of file: " + label);
    std::string_view s = bytes.substr(at, n);
    at += n;
    return s;
  }
  // Through unsigned char, or a byte such as 0xFF could come out as -1 where char is signed.
  int U8() { return static_cast<unsigned char>(Take(1)[0]); }
  int U16() {
    std::string_view s = Take(2);
    return static_cast<unsigned char>(s[0]) | static_cast<unsigned char>(s[1]) << 8;
  }
  [[noreturn]] void Bad(const std::string& why) const { platform::Fatal("Illegal function call: " + label + " " + why); }
};

CountryRaster ReadRaster(Reader& in, int width, int height) {
  CountryRaster r{width, height, {}};
  std::string_view s = in.Take(static_cast<size_t>(width) * height);
  r.ids.assign(s.begin(), s.end());
  // Lets 0 through along with the country numbers; a larger id would index past tables sized by
  // kCountries.
  for (uint8_t k : r.ids)
    if (k > kCountries) in.Bad("country " + std::to_string(k));
  CountPixels(r);
  return r;
}

}  // namespace

void CountPixels(CountryRaster& raster) {
  // 256 entries cover every value of a byte, so the count needs no range check. Old counts are
  // wiped, and the function must be called again after ids change.
  raster.pixels.assign(256, 0);
  for (uint8_t k : raster.ids) ++raster.pixels[k];
}

bool MapInset::FrameHolds(int x, int y) const {
  if (y < y1 || y > y2) return false;
  // The frame may run past the right edge and go on at the left. On a map 320 wide with x1 = 310
  // and x2 = 330, x = 5 gives -305, then 15, which is within 20. The added width is needed because
  // % keeps the minus sign.
  return ((x - x1) % kMapWidth + kMapWidth) % kMapWidth <= x2 - x1;
}

std::string CountryMapBytes(const CountryMap& map) {
  std::string out(kMagic);
  out += static_cast<char>(kVersion);
  // One byte, as is the length of a name below, so 255 is the limit for both.
  out += static_cast<char>(map.insets.size());
  Put16(out, map.world.width);
  Put16(out, map.world.height);
  out.append(map.world.ids.begin(), map.world.ids.end());
  for (const MapInset& i : map.insets) {
    out += static_cast<char>(i.name.size());
    out += i.name;
    // One size serves both the picture and the ids, so picture must hold exactly width times
    // height bytes.
    for (int v : {i.x1, i.y1, i.x2, i.y2, i.countries.width, i.countries.height}) Put16(out, v);
    out.append(i.picture.begin(), i.picture.end());
    out.append(i.countries.ids.begin(), i.countries.ids.end());
  }
  const uint32_t crc = Crc32(out);
  for (int b = 0; b < 4; ++b) out += static_cast<char>((crc >> (8 * b)) & 0xFF);
  return out;
}

CountryMap ParseCountryMap(const std::string& label, std::string_view bytes) {
  Reader in{label, bytes};
  if (in.Take(kMagic.size()) != kMagic || in.U8() != kVersion) in.Bad("is not a country map");
  CountryMap map;
  const int insets = in.U8();
  const int width = in.U16(), height = in.U16();
  if (width != kMapWidth || height != kMapHeight)
    in.Bad("is not " + std::to_string(kMapWidth) + " x " + std::to_string(kMapHeight));
  map.world = ReadRaster(in, width, height);
  for (int n = 0; n < insets; ++n) {
    MapInset i;
    i.name = std::string(in.Take(static_cast<size_t>(in.U8())));
    // The commas fix the order of the reads; as arguments of one call they could run in any order.
    i.x1 = in.U16(), i.y1 = in.U16(), i.x2 = in.U16(), i.y2 = in.U16();
    const int w = in.U16(), h = in.U16();
    // The checksum is not compared until the end, so sizes are bounded here before memory is taken
    // for them.
    if (w == 0 || h == 0 || w > 320 || h > 200) in.Bad("inset " + std::to_string(n + 1) + " is too large");
    std::string_view pic = in.Take(static_cast<size_t>(w) * h);
    i.picture.assign(pic.begin(), pic.end());
    i.countries = ReadRaster(in, w, h);
    map.insets.push_back(std::move(i));
  }
  // Kept before the checksum is read, since reading it moves in.at on and it does not cover its
  // own bytes.
  const size_t end = in.at;
  uint32_t crc = 0;
  for (int b = 0; b < 4; ++b) crc |= static_cast<uint32_t>(in.U8()) << (8 * b);
  // The first test turns away extra bytes after the checksum, which the sum itself would not
  // notice.
  if (in.at != bytes.size() || crc != Crc32(bytes.substr(0, end))) in.Bad("is damaged");
  return map;
}

void WriteCountryMap(const std::string& path, const CountryMap& map) { WriteFileAtomic(path, CountryMapBytes(map)); }

void LoadCountryMap() {
  const std::string path = platform::DataFile("PAISES.MAP");
  // Assigned only once parsing has succeeded, so a damaged file leaves the earlier map in place.
  state().countryMap = ParseCountryMap(FileLabel(path), ReadWholeFile(path));
}

}  // namespace data

/*
 * Turns the bytes of a PCF font into a map from character code to glyph, with the font's ascent,
 * descent and properties. ReadPcf first collects the table offsets, then loads metrics and bitmap
 * offsets, which must be in memory before it walks the encoding table that ties codes to glyph
 * numbers. The tables share one Reader, whose position and byte order carry over from call to
 * call, so each table begins with Seek and then Format.
 */
#include "tools/font/pcf_font.h"

#include <stdexcept>

namespace fontconv {
namespace {

enum : uint32_t {
  kProperties = 1,
  kAccelerators = 2,
  kMetrics = 4,
  kBitmaps = 8,
  kEncodings = 32,
  kBdfAccelerators = 256,
};
constexpr uint32_t kByteMsb = 1u << 2, kBitMsb = 1u << 3, kCompressedMetrics = 0x100;

// Keeps a reference to the caller's bytes, which must outlive it. Seek takes any position; the
// bounds check comes with the next U8, through which the wider reads go.
class Reader {
 public:
  explicit Reader(const std::vector<uint8_t>& b) : bytes_(b) {}
  void Seek(size_t at) { pos_ = at; }
  void SetOrder(bool msb) { msb_ = msb; }
  uint32_t U8() {
    if (pos_ >= bytes_.size()) throw std::runtime_error("PCF file cut short");
    return bytes_[pos_++];
  }
  uint32_t U16() {
    // Separate declarations fix the order of the two reads; inside one expression the compiler
    // could make the calls in either order.
    uint32_t a = U8(), b = U8();
    return msb_ ? (a << 8 | b) : (b << 8 | a);
  }
  // The cast brings back the sign: 0xFFFE becomes -2.
  int32_t I16() { return static_cast<int16_t>(U16()); }
  uint32_t U32() {
    uint32_t a = U8(), b = U8(), c = U8(), d = U8();
    return msb_ ? (a << 24 | b << 16 | c << 8 | d) : (d << 24 | c << 16 | b << 8 | a);
  }
  int32_t I32() { return static_cast<int32_t>(U32()); }
  // Each table starts with its format word, always least significant first.
  uint32_t Format() {
    msb_ = false;
    uint32_t f = U32();
    msb_ = (f & kByteMsb) != 0;
    return f;
  }
  size_t pos() const { return pos_; }
  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  const std::vector<uint8_t>& bytes_;
  size_t pos_ = 0;
  bool msb_ = false;
};

struct Metric {
  int left, right, width, ascent, descent;
};

Metric ReadMetric(Reader& r, bool compressed) {
  if (compressed) {
    // Compressed metrics store each value plus 0x80 in one byte: 0x7E is -2.
    auto v = [&r] { return static_cast<int>(r.U8()) - 0x80; };
    int l = v(), rt = v(), w = v(), a = v(), d = v();
    return {l, rt, w, a, d};
  }
  int l = r.I16(), rt = r.I16(), w = r.I16(), a = r.I16(), d = r.I16();
  r.U16();  // attributes
  return {l, rt, w, a, d};
}

}  // namespace

PcfFont ReadPcf(const std::vector<uint8_t>& bytes) {
  Reader r(bytes);
  if (bytes.size() < 8 || bytes[0] != 1 || bytes[1] != 'f' || bytes[2] != 'c' || bytes[3] != 'p')
    throw std::runtime_error("not a PCF font");
  r.Seek(4);
  uint32_t count = r.U32();
  std::map<uint32_t, uint32_t> offsets;
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t type = r.U32();
    r.U32();  // format, repeated at the table's start
    r.U32();  // size
    offsets[type] = r.U32();
  }
  // offsets[...] would quietly add a missing type with offset 0, so the needed ones are checked
  // first.
  for (uint32_t need : {kMetrics, kBitmaps, kEncodings})
    if (!offsets.count(need)) throw std::runtime_error("PCF font lacks a table");

  PcfFont font;

  if (offsets.count(kProperties)) {
    r.Seek(offsets[kProperties]);
    r.Format();
    uint32_t n = r.U32();
    struct Prop {
      uint32_t name;
      bool is_string;
      int32_t value;
    };
    // Names and string values are offsets into the string area behind the list, so the records are
    // kept until its start is known.
    std::vector<Prop> props(n);
    for (auto& p : props) {
      p.name = r.U32();
      p.is_string = r.U8() != 0;
      p.value = r.I32();
    }
    // A record takes 9 bytes and the list is padded to a multiple of 4: after 5 records, 45 bytes,
    // 3 more are skipped.
    r.Seek(r.pos() + ((n & 3) ? 4 - (n & 3) : 0));
    r.U32();  // string area size
    size_t strings = r.pos();
    auto text = [&](uint32_t at) {
      std::string s;
      for (size_t i = strings + at; i < bytes.size() && bytes[i]; ++i) s += static_cast<char>(bytes[i]);
      return s;
    };
    for (auto& p : props)
      font.properties[text(p.name)] = p.is_string ? text(static_cast<uint32_t>(p.value)) : std::to_string(p.value);
  }

  // Offset 0 can stand for "no table", as the file's header is there.
  uint32_t accel = offsets.count(kBdfAccelerators) ? offsets[kBdfAccelerators]
                   : offsets.count(kAccelerators)  ? offsets[kAccelerators]
                                                   : 0;
  if (!accel) throw std::runtime_error("PCF font lacks accelerators");
  r.Seek(accel);
  r.Format();
  for (int i = 0; i < 8; ++i) r.U8();
  font.ascent = r.I32();
  font.descent = r.I32();

  r.Seek(offsets[kMetrics]);
  uint32_t mf = r.Format();
  bool compressed = (mf & kCompressedMetrics) != 0;
  uint32_t nmetrics = compressed ? r.U16() : r.U32();
  std::vector<Metric> metrics;
  for (uint32_t i = 0; i < nmetrics; ++i) metrics.push_back(ReadMetric(r, compressed));

  r.Seek(offsets[kBitmaps]);
  uint32_t bf = r.Format();
  uint32_t nglyphs = r.U32();
  std::vector<uint32_t> glyph_at(nglyphs);
  for (auto& o : glyph_at) o = r.U32();
  // These totals are read just to reach the bitmap data, which starts right after them.
  uint32_t sizes[4];
  for (auto& s : sizes) s = r.U32();
  size_t data = r.pos();
  // Row padding and scan unit are stored as powers of two: a field of 2 means 4 bytes.
  const int pad = 1 << (bf & 3);
  const int unit = 1 << ((bf >> 4) & 3);
  const bool bit_msb = (bf & kBitMsb) != 0;
  const bool byte_msb = (bf & kByteMsb) != 0;

  r.Seek(offsets[kEncodings]);
  r.Format();
  int min2 = r.I16(), max2 = r.I16(), min1 = r.I16(), max1 = r.I16();
  r.I16();  // default character
  for (int b1 = min1; b1 <= max1; ++b1)
    for (int b2 = min2; b2 <= max2; ++b2) {
      // The index is read before any test, as a code without a glyph (0xFFFF) takes its two bytes
      // of the table too.
      uint32_t index = r.U16();
      if (index == 0xFFFF || index >= nglyphs || index >= metrics.size()) continue;
      const Metric& m = metrics[index];
      Glyph g{m.left, m.right, m.width, m.ascent, m.descent, {}};
      const int w = m.right - m.left, h = m.ascent + m.descent;
      // Rows are rounded up to whole pads: 6 pixels with a pad of 4 give (6 + 31) / 32 * 4 = 4
      // bytes.
      const int stride = ((w + pad * 8 - 1) / (pad * 8)) * pad;
      for (int y = 0; y < h; ++y) {
        std::vector<bool> row(w > 0 ? w : 0);
        for (int x = 0; x < w; ++x) {
          size_t byte = x / 8;
          // Bytes are swapped within each scan unit when the byte order and
          // the bit order differ.
          if (byte_msb != bit_msb && unit > 1) byte = (byte / unit) * unit + (unit - 1 - byte % unit);
          size_t at = data + glyph_at[index] + static_cast<size_t>(y) * stride + byte;
          if (at >= bytes.size()) throw std::runtime_error("PCF bitmap cut short");
          int bit = bit_msb ? 7 - x % 8 : x % 8;
          row[x] = (bytes[at] >> bit) & 1;
        }
        g.rows.push_back(row);
      }
      font.glyphs[static_cast<uint32_t>(b1 * 256 + b2)] = g;
    }
  return font;
}

}  // namespace fontconv

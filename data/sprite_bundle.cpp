/*
 * Packs block images into files of fixed-size slots and takes them out again. An image is a 4-byte
 * header, holding width and height less one, then one byte per pixel; the rest of its slot is
 * filler. The files carry no directory, so the list of slot sizes passed in decides where each
 * image begins and must match the one used for writing. LoadGraphicsBundle fills the shared state,
 * while flags and aeroplanes are returned to the caller.
 */
#include "data/sprite_bundle.h"

#include <algorithm>
#include <numeric>

#include "data/state.h"
#include "data/text_file.h"
#include "platform/platform.h"

namespace data {
namespace {

// Low byte first: bytes 3F 01 give 319. The casts keep a byte above 7F from turning negative where
// char is signed. The caller makes sure that at + 1 is inside b.
int Word(std::string_view b, size_t at) {
  return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8;
}

[[noreturn]] void DoesNotFit(int64_t w, int64_t h, int slot, const std::string& label,
                             const std::string& place) {
  platform::Fatal("Illegal function call: " + label + " " + place + " of " + std::to_string(w) +
                  " x " + std::to_string(h) + " pixels does not fit its slot of " +
                  std::to_string(slot) + " bytes");
}

}  // namespace

int64_t GraphicsSlotOffset(int k) {
  int64_t at = 0;
  for (int i = 1; i < k && i <= static_cast<int>(kGraphicsSlots.size()); ++i) at += kGraphicsSlots[i - 1];
  return at;
}

int64_t FlagOffset(int k) { return static_cast<int64_t>(k - 1) * kFlagSlot; }

platform::Image ImageFromSlot(std::string_view slot, const std::string& label,
                              const std::string& place) {
  int size = static_cast<int>(slot.size());
  // Even a 1 x 1 image takes 5 bytes, so a slot too short for the header is reported with that
  // smallest size.
  if (size < 4) DoesNotFit(1, 1, size, label, place);
  // 64 bits, because two header words of FFFF make 65536 x 65536 pixels, which overflows an int.
  int64_t w = Word(slot, 0) + 1, h = Word(slot, 2) + 1;
  if (4 + w * h > size) DoesNotFit(w, h, size, label, place);
  // The filler is left behind: a 10 x 10 image in a slot of 200 bytes comes out as 104 bytes.
  return platform::Image(slot.begin(), slot.begin() + 4 + w * h);
}

void CheckImage(const platform::Image& img, int slot, const std::string& label,
                const std::string& place) {
  std::string_view b(reinterpret_cast<const char*>(img.data()), img.size());
  if (b.size() < 4) DoesNotFit(1, 1, slot, label, place);
  int64_t w = Word(b, 0) + 1, h = Word(b, 2) + 1;
  // Stricter than reading: the byte count must match the header exactly, since BundleBytes adds
  // the filler itself.
  if (static_cast<int64_t>(b.size()) != 4 + w * h)
    platform::Fatal("Illegal function call: " + label + " " + place + " has " +
                    std::to_string(b.size() - 4) + " pixels for " + std::to_string(w) + " x " +
                    std::to_string(h));
  if (4 + w * h > slot) DoesNotFit(w, h, slot, label, place);
}

int BlockWidth(const platform::Image& img) { return img.size() < 4 ? 1 : (img[0] | img[1] << 8) + 1; }
int BlockHeight(const platform::Image& img) { return img.size() < 4 ? 1 : (img[2] | img[3] << 8) + 1; }

// The caller must pass width x height pixels; CheckImage compares the two when a bundle is
// written.
platform::Image MakeImage(int width, int height, std::string_view pixels) {
  platform::Image img(4 + pixels.size());
  img[0] = static_cast<uint8_t>((width - 1) & 0xFF);
  img[1] = static_cast<uint8_t>((width - 1) >> 8);
  img[2] = static_cast<uint8_t>((height - 1) & 0xFF);
  img[3] = static_cast<uint8_t>((height - 1) >> 8);
  std::copy(pixels.begin(), pixels.end(), img.begin() + 4);
  return img;
}

std::string BundleBytes(const std::vector<platform::Image>& images, const std::vector<int>& slots,
                        const std::string& label) {
  std::string out;
  for (size_t i = 0; i < images.size(); ++i) {
    // An image without a slot gets size 0, which CheckImage rejects. After that check the image is
    // no longer than its slot, so the subtraction below cannot wrap.
    int slot = i < slots.size() ? slots[i] : 0;
    CheckImage(images[i], slot, label, "image " + std::to_string(i + 1));
    out.append(images[i].begin(), images[i].end());
    out.append(slot - images[i].size(), '\0');
  }
  return out;
}

void WriteBundle(const std::string& path, const std::vector<platform::Image>& images,
                 const std::vector<int>& slots) {
  WriteFileAtomic(path, BundleBytes(images, slots, FileLabel(path)));
}

std::vector<platform::Image> ReadBundle(const std::string& path, const std::vector<int>& slots) {
  return ParseBundle(FileLabel(path), ReadWholeFile(path), slots);
}

std::vector<platform::Image> ParseBundle(const std::string& label, std::string_view bytes,
                                         const std::vector<int>& slots) {
  int64_t total = std::accumulate(slots.begin(), slots.end(), int64_t{0});
  // Checked for the whole file up front, so each substr below yields a full slot; bytes after the
  // last slot are ignored.
  if (static_cast<int64_t>(bytes.size()) < total) platform::Fatal("Input past end of file: " + label);
  std::vector<platform::Image> out;
  size_t at = 0;
  for (size_t i = 0; i < slots.size(); ++i) {
    out.push_back(ImageFromSlot(std::string_view(bytes).substr(at, slots[i]), label,
                                "image " + std::to_string(i + 1)));
    at += slots[i];
  }
  return out;
}

void LoadGraphicsBundle() {
  std::vector<int> slots(kGraphicsSlots.begin(), kGraphicsSlots.end());
  auto images = ReadBundle(platform::DataFile("GRAFICOS.DBG"), slots);
  State& s = state();
  // Follows the order of the slots in the file, where effectsOn and musicOn come before the two
  // Off images.
  for (int k = 1; k <= 4; ++k) s.portraits[k] = images[k - 1];
  s.exitButton = images[4];
  s.effectsOn = images[5];
  s.musicOn = images[6];
  s.effectsOff = images[7];
  s.musicOff = images[8];
  s.joker = images[9];
}

platform::Image ReadFlag(const std::string& path, int k) {
  const std::string slot = ReadSlot(path, "flag", k, kCountries, kFlagSlot);
  return ImageFromSlot(slot, FileLabel(path), "flag " + std::to_string(k));
}

platform::Image ReadFlag(int k) { return ReadFlag(platform::DataFile("BANDERAS.DBG"), k); }

void CheckBundle(const std::string& path, const std::vector<int>& slots, const std::string& place) {
  const std::string label = FileLabel(path);
  const std::string bytes = ReadWholeFile(path);
  size_t at = 0;
  for (size_t i = 0; i < slots.size(); ++i) {
    const std::string where = place + " " + std::to_string(i + 1);
    // Tested slot by slot, unlike in ParseBundle, so the message can name the first image that is
    // cut short.
    if (bytes.size() < at + static_cast<size_t>(slots[i])) platform::Fatal("Input past end of file: " + label + " " + where);
    ImageFromSlot(std::string_view(bytes).substr(at, slots[i]), label, where);
    at += static_cast<size_t>(slots[i]);
  }
}

void CheckSpriteBundles() {
  CheckBundle(platform::DataFile("GRAFICOS.DBG"), std::vector<int>(kGraphicsSlots.begin(), kGraphicsSlots.end()),
              "image");
  CheckBundle(platform::DataFile("BANDERAS.DBG"), std::vector<int>(kCountries, kFlagSlot), "flag");
  CheckBundle(platform::DataFile("AVIONES.DBG"), std::vector<int>(kAeroplanes, kAeroplaneSlot), "image");
}

std::array<platform::Image, kAeroplanes + 1> ReadAeroplanes() {
  auto images = ReadBundle(platform::DataFile("AVIONES.DBG"), std::vector<int>(kAeroplanes, kAeroplaneSlot));
  std::array<platform::Image, kAeroplanes + 1> out;
  // Shifts to numbering from 1; element 0 stays an empty image.
  for (int i = 1; i <= kAeroplanes; ++i) out[i] = images[i - 1];
  return out;
}

}  // namespace data

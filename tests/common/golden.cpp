/*
 * Compares a screen with a stored PNG, first by size, then by palette index and by colour, or
 * rewrites the stored PNG when the environment asks for it. Raw frames and PNG shots are both
 * turned into an IndexedPicture and pass through the same comparison. On a mismatch of pixels or
 * colours the screen is written to the build tree before the failure is reported, so the message
 * can name the file.
 */
#include "tests/common/golden.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/platform.h"
#include "tests/common/files.h"

namespace tests {

namespace {

fs::path GoldenPath(const std::string& name) { return SourceDir() / "tests/golden" / (name + ".png"); }

// Scales 8-bit levels to the 0 to 63 range with rounding: 255 gives 63, and 128 gives (8064 + 127)
// / 255 = 32.
std::array<uint8_t, 768> SixBit(const platform::IndexedPicture& p) {
  std::array<uint8_t, 768> six{};
  for (size_t i = 0; i < six.size(); ++i) six[i] = static_cast<uint8_t>((p.rgb[i] * 63 + 127) / 255);
  return six;
}

bool Write(const fs::path& path, const platform::IndexedPicture& p) {
  fs::create_directories(path.parent_path());
  return platform::WritePng(path.string(), p.pixels.data(), p.width, p.height, SixBit(p).data());
}

// The golden at a third of its brightness with the differing pixels in
// colour 255, red.
void WriteDifference(const fs::path& path, const platform::IndexedPicture& want,
                     const platform::IndexedPicture& got) {
  std::array<uint8_t, 768> palette{};
  const std::array<uint8_t, 768> six = SixBit(want);
  // Entry 255 is left out of the darkening and stays black until its red level is set below. A
  // full level of 63 becomes 21 in the other entries.
  for (size_t i = 0; i < 255 * 3; ++i) palette[i] = static_cast<uint8_t>(six[i] / 3);
  palette[255 * 3] = 63;
  std::vector<uint8_t> pixels = want.pixels;
  for (size_t i = 0; i < pixels.size() && i < got.pixels.size(); ++i)
    if (want.pixels[i] != got.pixels[i]) pixels[i] = 255;
  fs::create_directories(path.parent_path());
  platform::WritePng(path.string(), pixels.data(), want.width, want.height, palette.data());
}

}  // namespace

bool UpdatingGoldens() {
  // Only the exact value "1" switches to writing; unset or anything else compares.
  const char* update = std::getenv("UPDATE_GOLDEN");
  return update && std::string(update) == "1";
}

void ExpectGolden(const std::string& name, const platform::IndexedPicture& screen) {
  const fs::path golden = GoldenPath(name);
  if (UpdatingGoldens()) {
    ASSERT_TRUE(Write(golden, screen)) << golden;
    return;
  }
  platform::IndexedPicture want;
  // A failed ASSERT returns from this function, so the loops below run only when the golden was
  // read and both sizes agree.
  ASSERT_TRUE(platform::ReadPng(golden.string(), want))
      << golden << " is missing; make it with UPDATE_GOLDEN=1 and look at it";
  ASSERT_EQ(screen.width, want.width) << name;
  ASSERT_EQ(screen.height, want.height) << name;
  int differ = 0, first = -1;
  // The counter is raised only for a differing pixel, so first keeps the index of the earliest
  // one.
  for (size_t i = 0; i < want.pixels.size(); ++i)
    if (want.pixels[i] != screen.pixels[i] && differ++ == 0) first = static_cast<int>(i);
  int colours = 0;
  // Steps through red, green and blue together, so an entry counts once however many of its
  // channels differ. Entries that no pixel uses are compared as well.
  for (size_t i = 0; i < want.rgb.size(); i += 3)
    colours += want.rgb[i] != screen.rgb[i] || want.rgb[i + 1] != screen.rgb[i + 1] ||
               want.rgb[i + 2] != screen.rgb[i + 2];
  if (differ == 0 && colours == 0) return;
  const fs::path actual = BinaryDir() / "golden_actual" / (name + ".png");
  Write(actual, screen);
  if (differ > 0) {
    const fs::path diff = BinaryDir() / "golden_actual" / (name + ".diff.png");
    WriteDifference(diff, want, screen);
    // The index is turned back into a position: in a picture 320 wide, index 650 is reported as
    // (10, 2).
    ADD_FAILURE() << name << ": " << differ << " pixels differ from the golden, first at ("
                  << first % want.width << ", " << first / want.width << ") want "
                  << int(want.pixels[static_cast<size_t>(first)]) << " got "
                  << int(screen.pixels[static_cast<size_t>(first)]) << "; the screen is in " << actual
                  << ", the differences in " << diff;
  }
  if (colours > 0)
    ADD_FAILURE() << name << ": " << colours << " palette entries differ from the golden (a fade still "
                  << "running?); the screen is in " << actual;
}

void ExpectGolden(const std::string& name, const uint8_t* frame, const std::array<uint8_t, 768>& palette6) {
  platform::IndexedPicture p;
  p.width = platform::kWidth;
  p.height = platform::kHeight;
  p.pixels.assign(frame, frame + platform::kWidth * platform::kHeight);
  // The mask keeps the low six bits, so each level is within 0 to 63 before it is widened to the
  // picture's 8-bit form.
  for (size_t i = 0; i < p.rgb.size(); ++i) p.rgb[i] = platform::WidenLevel(palette6[i] & 63);
  ExpectGolden(name, p);
}

void ExpectGoldenFile(const std::string& name, const fs::path& shot) {
  if (UpdatingGoldens()) {
    fs::create_directories(GoldenPath(name).parent_path());
    // The shot is copied as it is, without being decoded; copy_file throws if it does not exist.
    fs::copy_file(shot, GoldenPath(name), fs::copy_options::overwrite_existing);
    return;
  }
  platform::IndexedPicture got;
  ASSERT_TRUE(platform::ReadPng(shot.string(), got)) << shot << " was not taken";
  ExpectGolden(name, got);
}

}  // namespace tests

// Palette loads and fades: how many retraces they take and what each load
// puts into the display.
#include <cmath>

#include "platform/state.h"
#include "tests/platform/support/kit_fixture.h"

using kit_test::KitTest;
namespace p = platform;

namespace {

// Fills all 768 bytes with levels from 0 to 63. Staying below 64 matters, because the display
// keeps six bits and the tests compare it with the record byte for byte.
p::Palette Ramp(int seed) {
  p::Palette pal{};
  for (size_t i = 0; i < pal.size(); ++i) pal[i] = static_cast<uint8_t>((i * 7 + static_cast<size_t>(seed)) % 64);
  return pal;
}

// Installs a recording back end and returns it.
kit_test::RecordingBackend& Record() {
  auto b = std::make_unique<kit_test::RecordingBackend>();
  // The reference is taken before the move; moving the unique_ptr does not move the object, so it
  // stays valid until state().backend is replaced.
  auto& ref = *b;
  p::state().backend = std::move(b);
  return ref;
}

}  // namespace

TEST_F(KitTest, PaletteRangesMustBeOrderedWithinTheTable) {
  struct Case {
    int first, last, result;
  } cases[] = {
      {0, 255, 1}, {7, 7, 1}, {254, 255, 1}, {-1, 3, 0}, {4, 3, 0}, {0, 256, 0}, {256, 256, 0}};
  const p::Palette pal = Ramp(1);
  for (auto c : cases) {
    p::state().dac.fill(0);
    const auto retraces = p::state().retraces;
    EXPECT_EQ(p::PaletteSet(pal, c.first, c.last), c.result) << c.first << ".." << c.last;
    // The result doubles as the expected count: an accepted range costs one retrace, a refused one
    // none.
    EXPECT_EQ(p::state().retraces - retraces, static_cast<uint64_t>(c.result));
    p::Palette got{};
    EXPECT_EQ(p::PaletteGet(got, c.first, c.last), c.result);
    if (c.result == 0) {
      EXPECT_EQ(p::state().dac, p::Palette{});
      EXPECT_EQ(got, p::Palette{});
    }
  }
}

TEST_F(KitTest, PaletteSetLoadsOnlyItsRangeOnTheNextRetrace) {
  auto& backend = Record();
  const p::Palette pal = Ramp(3);
  p::state().dirty = false;
  ASSERT_EQ(p::PaletteSet(pal, 10, 20), 1);
  ASSERT_EQ(backend.palettes.size(), 1u);  // shown at once, one retrace
  EXPECT_EQ(p::state().retraces, 1u);
  const auto& shown = backend.palettes[0];
  // Entries 10 to 20 at three bytes each are bytes 30 to 62; the rest of the display keeps its
  // zeros.
  for (int i = 0; i < 768; ++i) EXPECT_EQ(shown[static_cast<size_t>(i)], i >= 30 && i < 63 ? pal[static_cast<size_t>(i)] : 0) << i;
  p::Palette got{};
  // 99 is above any level in Ramp, so bytes that PaletteGet leaves alone stand out. Entries 15 and
  // 16 are bytes 45 to 50.
  got.fill(99);
  ASSERT_EQ(p::PaletteGet(got, 15, 16), 1);
  EXPECT_EQ(got[45], pal[45]);
  EXPECT_EQ(got[50], pal[50]);
  EXPECT_EQ(got[44], 99);
  EXPECT_EQ(got[51], 99);
  EXPECT_EQ(p::state().retraces, 1u);  // reading does not wait
}

TEST_F(KitTest, FadeCountsOneRetracePerLoad) {
  const p::Palette a = Ramp(5), black{};
  struct Case {
    int speed;
    // Speed 10 loads the levels 10 to 250, which is 25 loads, then the record itself: 26. At 300
    // the first level is already past the end, so only the record is loaded. A speed of 0 counts
    // as 1, as it would otherwise never advance.
    uint64_t loads;
  } fade_in[] = {{10, 26}, {128, 2}, {1, 256}, {255, 2}, {300, 1}, {0, 256}};
  for (auto c : fade_in) {
    const auto r = p::state().retraces;
    p::PaletteFadeIn(a, 0, 255, c.speed);
    EXPECT_EQ(p::state().retraces - r, c.loads) << "fade in, speed " << c.speed;
    EXPECT_EQ(p::state().dac, a);
  }
  struct Step {
    int step;
    // The same count going down from 256: step 40 gives 216 to 16 in six loads, then the target.
    uint64_t loads;
  } between[] = {{40, 7}, {128, 2}, {1, 256}, {256, 1}, {0, 256}};
  for (auto c : between) {
    const auto r = p::state().retraces;
    p::PaletteFadeBetween(a, black, 0, 255, c.step);
    EXPECT_EQ(p::state().retraces - r, c.loads) << "fade between, step " << c.step;
    EXPECT_EQ(p::state().dac, black);
  }
  const auto r = p::state().retraces;
  p::PaletteFadeIn(a, 5, 4, 10);
  p::PaletteFadeBetween(a, black, 0, 300, 40);
  EXPECT_EQ(p::state().retraces, r);  // bad ranges load nothing
}

TEST_F(KitTest, FadeInScalesEachEntryByTheRisingLevel) {
  auto& backend = Record();
  p::Palette target{};
  target[0] = 63;
  target[1] = 32;
  target[2] = 1;
  target[3] = 50;  // entry 1, outside the range
  p::state().dac[3] = 7;
  p::PaletteFadeIn(target, 0, 0, 10);
  ASSERT_EQ(backend.palettes.size(), 26u);
  for (size_t k = 0; k < 25; ++k) {
    // Divided by 256, these levels never reach the full colour: 63 * 250 / 256 is 61. That is why
    // the last load has to be the record.
    const int level = 10 * static_cast<int>(k + 1);
    EXPECT_EQ(backend.palettes[k][0], 63 * level / 256) << "load " << k;
    EXPECT_EQ(backend.palettes[k][1], 32 * level / 256) << "load " << k;
  }
  EXPECT_EQ(backend.palettes[0][0], 2);
  EXPECT_EQ(backend.palettes[24][0], 61);
  EXPECT_EQ(backend.palettes[24][1], 31);
  EXPECT_EQ(backend.palettes[24][2], 0);
  EXPECT_EQ(backend.palettes[25][0], 63);  // the record itself at the end
  EXPECT_EQ(backend.palettes[25][2], 1);
  EXPECT_EQ(backend.palettes[25][3], 7);
}

TEST_F(KitTest, FadeBetweenMovesFromOneRecordToTheOther) {
  auto& backend = Record();
  p::Palette from{}, to{};
  from[0] = 63;
  to[0] = 0;  // darkening
  from[1] = 0;
  to[1] = 63;  // brightening: the difference is negative
  from[2] = 20;
  to[2] = 20;
  p::PaletteFadeBetween(from, to, 0, 0, 40);
  ASSERT_EQ(backend.palettes.size(), 7u);
  const int levels[] = {216, 176, 136, 96, 56, 16};
  for (size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(backend.palettes[k][0], levels[k] * 63 / 256) << "load " << k;
    // The division truncates towards zero: 216 * -63 / 256 is -53 and the byte 63 - 53 = 10, where
    // rounding down would give 9.
    EXPECT_EQ(backend.palettes[k][1], 63 + levels[k] * -63 / 256) << "load " << k;
    EXPECT_EQ(backend.palettes[k][2], 20);
  }
  EXPECT_EQ(backend.palettes[0][0], 53);
  EXPECT_EQ(backend.palettes[0][1], 10);
  EXPECT_EQ(backend.palettes[5][0], 3);
  EXPECT_EQ(backend.palettes[5][1], 60);
  EXPECT_EQ(backend.palettes[6][0], 0);  // ends on `to`
  EXPECT_EQ(backend.palettes[6][1], 63);
}

TEST_F(KitTest, DisplayLevelsKeepSixBits) {
  p::Palette pal{};
  pal[0] = 255;
  pal[1] = 64;
  p::PaletteSet(pal, 0, 0);
  EXPECT_EQ(p::state().dac[0], 63);
  // The upper bits are cut off, not limited: 64 becomes 0, where a clamp would give 63.
  EXPECT_EQ(p::state().dac[1], 0);
}

TEST_F(KitTest, WaitRetraceWaitsForNRetraceStarts) {
  for (int n : {0, 1, 5, -3}) {
    const auto r = p::state().retraces;
    p::WaitRetrace(n);
    // max comes before the cast, as -3 turned into uint64_t would be a huge count.
    EXPECT_EQ(p::state().retraces - r, static_cast<uint64_t>(std::max(n, 0)));
  }
  auto& backend = Record();
  p::WaitRetrace(3);
  // The clock is compared with the total rounded once; rounding each retrace separately could
  // drift from it.
  EXPECT_EQ(backend.now, static_cast<uint64_t>(std::llround(3 * p::kRetraceMicros)));
}

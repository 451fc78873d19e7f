// The screen scaled into a window as large as fits: goldens of the turn
// screen (a copy of its own) at three window sizes (looked at), the nearest pixel only when
// scaled whole or along a whole multiple, blends only on the edges between
// screen pixels, and a band of changed rows drawn alone giving the same
// window as the whole picture.
#include <png.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/kit/png_file.h"
#include "platform/kit/sharp_scale.h"
#include "tests/common/files.h"
#include "tests/common/golden.h"

namespace fs = std::filesystem;
using platform::SharpScaler;

namespace {

constexpr int kW = 320, kH = 200;

std::vector<uint32_t> Colours(const platform::IndexedPicture& p) {
  std::vector<uint32_t> argb(kW * kH);
  for (size_t i = 0; i < argb.size(); ++i) {
    const uint8_t* c = &p.rgb[3 * static_cast<size_t>(p.pixels[i])];
    argb[i] = 0xFF000000u | uint32_t{c[0]} << 16 | uint32_t{c[1]} << 8 | c[2];
  }
  return argb;
}

// The window as it shows: black bars and the screen scaled into its view.
std::vector<uint32_t> Window(const std::vector<uint32_t>& screen, int w, int h,
                             platform::Scaling scaling = platform::Scaling::kFit) {
  std::vector<uint32_t> window(static_cast<size_t>(w) * h, 0xFF000000u);
  SharpScaler s;
  s.SetView(platform::ScreenView(w, h, scaling), scaling == platform::Scaling::kFit);
  s.Scale(screen.data(), 0, kH - 1, window.data(), w);
  return window;
}

bool WriteRgb(const fs::path& path, const std::vector<uint32_t>& argb, int w, int h) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(w);
  image.height = static_cast<png_uint_32>(h);
  image.format = PNG_FORMAT_BGRA;  // 0xAARRGGBB in memory on a little-endian machine
  fs::create_directories(path.parent_path());
  return png_image_write_to_file(&image, path.c_str(), 0, argb.data(), 0, nullptr) != 0;
}

std::vector<uint32_t> ReadRgb(const fs::path& path, int& w, int& h) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  image.format = PNG_FORMAT_BGRA;
  std::vector<uint32_t> argb(static_cast<size_t>(image.width) * image.height);
  if (!png_image_finish_read(&image, nullptr, argb.data(), 0, nullptr)) return {};
  w = static_cast<int>(image.width);
  h = static_cast<int>(image.height);
  return argb;
}

platform::IndexedPicture TurnScreen() {
  platform::IndexedPicture p;
  EXPECT_TRUE(platform::ReadPng((tests::SourceDir() / "tests/golden/platform/turn_screen.png").string(), p));
  return p;
}

}  // namespace

TEST(SharpScale, TheTurnScreenAtThreeWindowSizes) {
  const std::vector<uint32_t> screen = Colours(TurnScreen());
  struct Case {
    int w, h;
    const char* name;
  };
  for (const Case c : {Case{1001, 607, "window_1001x607"}, Case{1920, 1080, "fullscreen_1920x1080"},
                       Case{800, 600, "window_800x600"}}) {
    SCOPED_TRACE(c.name);
    const std::vector<uint32_t> window = Window(screen, c.w, c.h);
    const fs::path golden = tests::SourceDir() / "tests/golden/platform" / (std::string("scaled_") + c.name + ".png");
    if (tests::UpdatingGoldens()) {
      ASSERT_TRUE(WriteRgb(golden, window, c.w, c.h));
      continue;
    }
    int gw = 0, gh = 0;
    const std::vector<uint32_t> expected = ReadRgb(golden, gw, gh);
    ASSERT_EQ(gw, c.w);
    ASSERT_EQ(gh, c.h);
    size_t differing = 0;
    for (size_t i = 0; i < window.size(); ++i) differing += window[i] != expected[i];
    EXPECT_EQ(differing, 0u);
    if (differing) WriteRgb(fs::path("golden_actual/platform") / (std::string("scaled_") + c.name + ".png"), window, c.w, c.h);
  }
}

TEST(SharpScale, WholeMultiplesArePlainPixelsAndOtherSizesBlendOnlyEdges) {
  // A checkerboard of two colours: every screen pixel differs from the next.
  std::vector<uint32_t> screen(kW * kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) screen[y * kW + x] = (x + y) % 2 ? 0xFFFFFFFFu : 0xFF000000u;
  using platform::Scaling;
  struct Case {
    int w, h;
    Scaling scaling;
    bool columnsBlend, rowsBlend;
  };
  // 4:3 is 3.6 window rows to a screen row at 960 x 720.
  const Case cases[] = {{960, 720, Scaling::kFit, false, true}, {1280, 960, Scaling::kFit, false, true}, {1920, 1080, Scaling::kFit, true, true}, {1001, 607, Scaling::kFit, true, true}, {960, 720, Scaling::kWhole, false, false}, {1920, 1080, Scaling::kWhole, false, false}, {1001, 607, Scaling::kWhole, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.scaling == Scaling::kWhole ? " whole" : ""));
    const platform::ViewRect v = platform::ScreenView(c.w, c.h, c.scaling);
    const std::vector<uint32_t> window = Window(screen, c.w, c.h, c.scaling);
    auto pure = [&](int x, int y) {
      const uint32_t p = window[static_cast<size_t>(v.y + y) * c.w + v.x + x];
      return p == 0xFFFFFFFFu || p == 0xFF000000u;
    };
    int blendedColumns = 0, blendedRows = 0;
    for (int x = 0; x < v.w; ++x) blendedColumns += !pure(x, 0) && !pure(x, v.h / 2 + 1);
    for (int y = 0; y < v.h; ++y) blendedRows += !pure(0, y) && !pure(v.w / 2 + 1, y);
    // Blended only where the side is not a whole multiple, at most once
    // between two screen pixels.
    EXPECT_EQ(blendedColumns > 0, c.columnsBlend);
    EXPECT_EQ(blendedRows > 0, c.rowsBlend);
    EXPECT_LE(blendedColumns, kW - 1);
    EXPECT_LE(blendedRows, kH - 1);
    if (c.scaling == Scaling::kWhole)  // the nearest screen pixel to each window pixel's centre
      for (int y = 0; y < v.h; y += 7)
        for (int x = 0; x < v.w; x += 5)
          ASSERT_EQ(window[static_cast<size_t>(v.y + y) * c.w + v.x + x],
                    screen[((2 * y + 1) * kH / (2 * v.h)) * kW + (2 * x + 1) * kW / (2 * v.w)])
              << x << "," << y;
  }
}

TEST(SharpScale, AChangedBandDrawnAloneGivesTheWholePicture) {
  std::vector<uint32_t> before = Colours(TurnScreen());
  std::vector<uint32_t> after = before;
  // A plane of 16 x 10 moved onto rows 90..99, and one row at the bottom.
  for (int y = 90; y < 100; ++y)
    for (int x = 150; x < 166; ++x) after[y * kW + x] = 0xFFFF0000u;
  for (int x = 0; x < kW; ++x) after[199 * kW + x] = 0xFF00FF00u;
  for (const auto& [w, h] : {std::pair{1001, 607}, std::pair{1920, 1080}, std::pair{960, 720}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    std::vector<uint32_t> window(static_cast<size_t>(w) * h, 0xFF000000u);
    SharpScaler s;
    s.SetView(platform::ScreenView(w, h));
    s.Scale(before.data(), 0, kH - 1, window.data(), w);
    const SharpScaler::Rows band = s.Scale(after.data(), 90, 99, window.data(), w);
    s.Scale(after.data(), 199, 199, window.data(), w);
    EXPECT_LT(band.bottom - band.top, h / 10) << "only the band's window rows";
    EXPECT_TRUE(window == Window(after, w, h));
  }
}

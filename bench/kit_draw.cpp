// Speed of the graphics kit's busiest operations: the flight animation's
// sprite swap and trail, full-screen fills and pictures, text, fades.
#include <benchmark/benchmark.h>

#include "platform/kit/kit.h"
#include "platform/platform.h"
#include "platform/state.h"

namespace p = platform;

namespace {

// Builds a picture of 4 header bytes followed by one byte per pixel. Bytes 0 and 2 hold width and
// height less one, so neither side may exceed 256. Sprite(12, 12) has 148 bytes, with 11 in both
// places.
p::Image Sprite(int w, int h) {
  p::Image img(4 + static_cast<size_t>(w * h));
  img[0] = static_cast<uint8_t>(w - 1);
  img[2] = static_cast<uint8_t>(h - 1);
  // Each third byte is 255, the colour BM_SwapPlane passes as transparent, so 48 of its sprite's
  // 144 pixels take that path.
  for (size_t i = 4; i < img.size(); ++i) img[i] = i % 3 == 0 ? 255 : static_cast<uint8_t>(i);
  return img;
}

// Run first by each benchmark, outside the timed loop, so that state left by an earlier one does
// not carry over.
void Fresh() {
  p::ResetState();
  p::EnterGraphicsMode();
}

void BM_SwapPlane(benchmark::State& st) {
  Fresh();
  const p::Image plane = Sprite(12, 12);
  p::Image save;
  int x = 0;
  for (auto _ : st) {
    // The modulo keeps the sprite on the screen: the furthest start, 299, puts its last column at
    // 310.
    p::BlockSwapTransparent(255, x % 300, 100, plane, save);
    // Must use the same x as the swap, hence the increment comes afterwards.
    p::BlockPutTransparent(255, x % 300, 100, save);
    ++x;
  }
}
BENCHMARK(BM_SwapPlane);

void BM_LineAcrossTheScreen(benchmark::State& st) {
  Fresh();
  for (auto _ : st) p::DrawLine(15, 0, 0, 319, 199);
}
BENCHMARK(BM_LineAcrossTheScreen);

void BM_FilledBoxWholeScreen(benchmark::State& st) {
  Fresh();
  for (auto _ : st) p::DrawFilledBox(7, 0, 0, 319, 199);
}
BENCHMARK(BM_FilledBoxWholeScreen);

void BM_BlockGetPutWholeScreen(benchmark::State& st) {
  Fresh();
  p::Image img;
  for (auto _ : st) {
    p::BlockGet(0, 0, 319, 199, img);
    p::BlockPut(0, 0, img);
  }
}
BENCHMARK(BM_BlockGetPutWholeScreen);

void BM_BlockPutWholeScreen(benchmark::State& st) {
  Fresh();
  p::Image img;
  // Taken once before timing, so the loop measures the put alone.
  p::BlockGet(0, 0, 319, 199, img);
  for (auto _ : st) p::BlockPut(0, 0, img);
}
BENCHMARK(BM_BlockPutWholeScreen);

void BM_TextLine(benchmark::State& st) {
  Fresh();
  p::FontRecord f{};
  f[0] = 6;
  f[1] = 8;
  // Only the low byte is kept: i = 7 gives 259, stored as 3.
  for (size_t i = 2; i < f.size(); ++i) f[i] = static_cast<uint8_t>(i * 37);
  p::SetFont(f);
  const std::string line(53, 'M');
  for (auto _ : st) p::DrawText(0, 7, line, 0, 50);
}
BENCHMARK(BM_TextLine);

void BM_FadeInWithoutDisplay(benchmark::State& st) {
  Fresh();
  p::Palette pal{};
  // Keeps colour components within the VGA's 0 to 63.
  for (size_t i = 0; i < pal.size(); ++i) pal[i] = static_cast<uint8_t>(i % 64);
  for (auto _ : st) p::PaletteFadeIn(pal, 0, 255, 10);
}
BENCHMARK(BM_FadeInWithoutDisplay);

}  // namespace

BENCHMARK_MAIN();

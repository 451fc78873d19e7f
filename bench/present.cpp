// Present-to-screen cost: what one frame of the 320 x 200 picture costs the
// SDL back end on its way to the window (palette to colours, texture
// upload, scaling to the window, presenting), on a virtual X display, at
// the window's first size and at the display's full size. The program
// presents at most once per retrace (70 a second), so the budget is
// 14.3 ms a frame.
//
//   bench_present [frames]
#include <algorithm>
#include <cstdio>

#include "bench/x_session.h"
#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/state.h"

namespace {

// Milliseconds per frame, each frame a different picture.
double PerFrame(platform::Backend& b, int frames) {
  std::vector<uint8_t> pixels(platform::kWidth * platform::kHeight);
  std::vector<uint8_t> palette(768);
  for (int i = 0; i < 768; ++i) palette[static_cast<size_t>(i)] = static_cast<uint8_t>(i % 64);
  platform::State& s = platform::state();
  const auto t0 = bench::Clock::now();
  for (int f = 0; f < frames; ++f) {
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i + static_cast<size_t>(f));
    b.Present(pixels.data(), palette.data());
    b.Pump(s);
  }
  return 1000 * bench::Since(t0) / frames;
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 500;
  bench::XSession x;
  if (!x.ok()) {
    std::fprintf(stderr, "Xvfb did not start (is the xvfb package installed?)\n");
    return 2;
  }
  std::unique_ptr<platform::Backend> b = platform::MakeBackend("sdl");
  if (!b->Open()) {
    std::fprintf(stderr, "the SDL window did not open\n");
    return 1;
  }
  PerFrame(*b, 20);  // warm up
  std::printf("present, 960 x 720 window: %.3f ms a frame (%d frames; budget 14.3 ms)\n", PerFrame(*b, frames),
              frames);
  if (Window w = x.FindGame()) {
    XMoveResizeWindow(x.display(), w, 0, 0, 1920, 1080);
    XSync(x.display(), False);
    bench::Sleep(0.3);
    PerFrame(*b, 20);
    std::printf("present, 1920 x 1080 window (full HD screen): %.3f ms a frame (%d frames)\n", PerFrame(*b, frames),
                frames);
  }
  b->Close();
  return 0;
}

// Present-to-screen cost: what one frame of the 320 x 200 picture costs the
// SDL back end on its way to the window (palette to colours, texture
// upload, scaling to the window, presenting), on a virtual X display of
// 1920 x 1080, at the window's first size and at full screen (F11; where
// the window system refuses it, a window as large as the display). The program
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
    // Full screen as the player asks for it (F11), which the window system
    // may refuse (Xvfb has no window manager): what it gave is printed.
    x.Focus(w);
    x.Key(w, XK_F11);
    bench::Sleep(0.3);
    platform::State& s = platform::state();
    b->Pump(s);
    bench::Sleep(0.5);
    b->Pump(s);
    XWindowAttributes a{};
    XGetWindowAttributes(x.display(), w, &a);
    const int dw = DisplayWidth(x.display(), DefaultScreen(x.display()));
    const int dh = DisplayHeight(x.display(), DefaultScreen(x.display()));
    const bool full = a.width == dw && a.height == dh;
    if (!full) {
      // Refused: the window is made as large as the display instead, which
      // is the same work for the program (its picture scaled to every pixel).
      XMoveResizeWindow(x.display(), w, 0, 0, static_cast<unsigned>(dw), static_cast<unsigned>(dh));
      XSync(x.display(), False);
      bench::Sleep(0.3);
      b->Pump(s);
    }
    PerFrame(*b, 20);
    std::printf("present, %s %d x %d: %.3f ms a frame (%d frames)\n",
                full ? "full screen (F11) at" : "full screen refused (no window manager), a window of the display's",
                dw, dh, PerFrame(*b, frames), frames);
  }
  b->Close();
  return 0;
}

// Present-to-screen cost: what one frame of the 320 x 200 picture costs the
// SDL back end on its way to the window (palette to colours, texture
// upload, scaling to the window, presenting), on a virtual X display of
// 1920 x 1080, at the window's first size and at full screen (F11; where
// the window system refuses it, a window as large as the display). The program
// presents at most once per retrace (70 a second), so the budget is
// 14.3 ms a frame. A flight is measured too: a still picture with a plane
// of 16 x 10 pixels moving one pixel a frame over it, at the window's first
// size (960 x 720) and at 1001 x 607, with the processor time of this
// program and of the X server per frame (the scheduler's nanoseconds).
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

// A flight's frames: the map still, the plane moving. Milliseconds of this
// process's and the X server's processor time per frame.
struct FlightCost {
  double wall = 0, program = 0, server = 0;
};
FlightCost Flight(platform::Backend& b, bench::XSession& x, int frames) {
  std::vector<uint8_t> pixels(platform::kWidth * platform::kHeight);
  std::vector<uint8_t> palette(768);
  for (int i = 0; i < 768; ++i) palette[static_cast<size_t>(i)] = static_cast<uint8_t>((i * 7) % 64);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>((i / 7) % 200);
  const std::vector<uint8_t> map = pixels;
  platform::State& s = platform::state();
  b.Present(pixels.data(), palette.data());
  std::vector<std::string> threads;
  const double p0 = bench::ThreadSeconds(getpid(), threads), x0 = bench::ThreadSeconds(x.server(), threads);
  const auto t0 = bench::Clock::now();
  for (int f = 0; f < frames; ++f) {
    pixels = map;
    const int px = 20 + f % 280, py = 60 + (f / 3) % 120;
    for (int y = py; y < py + 10; ++y)
      for (int xx = px; xx < px + 16; ++xx) pixels[static_cast<size_t>(y * platform::kWidth + xx)] = 255;
    b.Present(pixels.data(), palette.data());
    b.Pump(s);
  }
  XSync(x.display(), False);
  FlightCost c;
  c.wall = 1000 * bench::Since(t0) / frames;
  c.program = 1000 * (bench::ThreadSeconds(getpid(), threads) - p0) / frames;
  c.server = 1000 * (bench::ThreadSeconds(x.server(), threads) - x0) / frames;
  return c;
}

void PrintFlight(platform::Backend& b, bench::XSession& x, int frames, const char* where) {
  Flight(b, x, 20);
  const FlightCost c = Flight(b, x, frames);
  std::printf(
      "flight, %s: %.3f ms a frame, of it %.3f ms of this program's processor time and %.3f ms of the X "
      "server's (%d frames; at 70 frames a second %.2f%% and %.2f%% of a core)\n",
      where, c.wall, c.program, c.server, frames, c.program * 7.0086, c.server * 7.0086);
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
  PrintFlight(*b, x, frames, "960 x 720 window");
  if (Window w = x.FindGame()) {
    XResizeWindow(x.display(), w, 1001, 607);
    XSync(x.display(), False);
    bench::Sleep(0.3);
    b->Pump(platform::state());
    PrintFlight(*b, x, frames, "1001 x 607 window");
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

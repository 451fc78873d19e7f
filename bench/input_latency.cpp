// Input latency: from a key or a click sent to the real SDL game on a
// virtual X display to the first changed picture in its window, on several
// screens. The window is read through shared memory about every 0.3 ms, so
// the figures include the X server's drawing and up to that much of
// looking. Target: median under 8 ms, never more than one retrace plus the
// present (17 ms).
//
//   bench_input_latency [path/to/trotamapa] [samples per screen]
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "bench/x_session.h"
// After Xlib, which it needs.
#include <X11/extensions/XShm.h>

namespace fs = std::filesystem;

namespace {

// The window's picture as the X server has it, read through shared memory.
class Grabber {
 public:
  Grabber(Display* d, Window w) : d_(d), w_(w) {
    XWindowAttributes a{};
    XGetWindowAttributes(d, w, &a);
    img_ = XShmCreateImage(d, a.visual, static_cast<unsigned>(a.depth), ZPixmap, nullptr, &shm_,
                           static_cast<unsigned>(a.width), static_cast<unsigned>(a.height));
    if (!img_) return;
    shm_.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(img_->bytes_per_line * img_->height), IPC_CREAT | 0600);
    shm_.shmaddr = img_->data = static_cast<char*>(shmat(shm_.shmid, nullptr, 0));
    shm_.readOnly = False;
    ok_ = XShmAttach(d, &shm_);
    XSync(d, False);
    shmctl(shm_.shmid, IPC_RMID, nullptr);
  }
  ~Grabber() {
    if (!img_) return;
    XShmDetach(d_, &shm_);
    XDestroyImage(img_);
    shmdt(shm_.shmaddr);
  }
  bool ok() const { return ok_; }
  // A checksum of the whole picture.
  uint64_t Sum() {
    if (!XShmGetImage(d_, w_, img_, 0, 0, AllPlanes)) return 0;
    const auto* p = reinterpret_cast<const uint64_t*>(img_->data);
    const size_t n = static_cast<size_t>(img_->bytes_per_line * img_->height) / 8;
    uint64_t h = 0;
    for (size_t i = 0; i < n; ++i) h = h * 31 + p[i];
    return h;
  }

 private:
  Display* d_;
  Window w_;
  XImage* img_ = nullptr;
  XShmSegmentInfo shm_{};
  bool ok_ = false;
};

enum class Where { kMenu,
                   kOptions,
                   kTurn };

struct Screen {
  Where where;
  const char* name;
  const char* input;  // what is sent, for the report
};

void GoTo(bench::XSession& x, Window w, Where where) {
  x.Focus(w);
  x.Key(w, XK_Return);  // the intro ends
  bench::Sleep(2);
  if (where == Where::kOptions) x.Key(w, XK_o);
  if (where == Where::kTurn) bench::StartOneTraveller(x, w);
  bench::Sleep(3);  // the screen's fade-in
}

// Presses only (the release goes after the change is seen).
void Press(bench::XSession& x, Window w, Where where, bool click, bool down) {
  if (click) {
    // The América box of the options screen's continents: each click turns
    // it over.
    const int wx = 10 * 3 + 1, wy = 46 * 36 / 10 + 1;
    XButtonEvent e{};
    e.display = x.display();
    e.window = w;
    e.root = DefaultRootWindow(x.display());
    e.same_screen = True;
    e.x = wx, e.y = wy;
    e.button = Button1;
    e.type = down ? ButtonPress : ButtonRelease;
    e.state = down ? 0 : Button1Mask;
    XSendEvent(x.display(), w, True, down ? ButtonPressMask : ButtonReleaseMask, reinterpret_cast<XEvent*>(&e));
    XFlush(x.display());
    return;
  }
  XKeyEvent e{};
  e.display = x.display();
  e.window = w;
  e.root = DefaultRootWindow(x.display());
  e.same_screen = True;
  // The options screen: the hot letter of "Superficies" turns it over;
  // the menu's down arrow moves its focus; the turn screen's Tab moves
  // the keyboard to the next group.
  e.keycode = XKeysymToKeycode(x.display(), where == Where::kOptions ? XK_u : where == Where::kMenu ? XK_Down
                                                                                                    : XK_Tab);
  e.type = down ? KeyPress : KeyRelease;
  XSendEvent(x.display(), w, True, down ? KeyPressMask : KeyReleaseMask, reinterpret_cast<XEvent*>(&e));
  XFlush(x.display());
}

// Milliseconds from each press to the changed picture (-1: none in 300 ms).
std::vector<double> Measure(bench::XSession& x, const fs::path& game, Where where, bool click, int samples) {
  char user_template[] = "/tmp/trotamapa_latency_XXXXXX";
  const std::string user = mkdtemp(user_template);
  const pid_t pid = bench::Spawn({game.string(), "--user-dir", user}, true);
  std::vector<double> out;
  const Window w = x.WaitForGame(pid);
  if (w) {
    bench::Sleep(1.5);
    GoTo(x, w, where);
    if (click) {
      XWarpPointer(x.display(), None, w, 0, 0, 0, 0, 31, 166);
      XSync(x.display(), False);
      bench::Sleep(0.2);
    }
    Grabber g(x.display(), w);
    std::mt19937 random(3);
    for (int i = 0; g.ok() && i < samples && bench::Alive(pid); ++i) {
      // Presses fall anywhere in a retrace.
      bench::Sleep(0.12 + 0.001 * static_cast<double>(random() % 50));
      const uint64_t before = g.Sum();
      const auto t0 = bench::Clock::now();
      Press(x, w, where, click, true);
      double ms = -1;
      while (bench::Since(t0) < 0.3) {
        if (g.Sum() != before) {
          ms = 1000 * bench::Since(t0);
          break;
        }
      }
      out.push_back(ms);
      Press(x, w, where, click, false);
      bench::Sleep(0.15);  // the press is over (a button's own 8 retraces)
    }
  }
  bench::Stop(pid);
  bench::Sleep(0.3);
  fs::remove_all(user);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path game = bench::GamePath(argc, argv);
  const int samples = argc > 2 ? std::max(5, std::atoi(argv[2])) : 40;
  if (!fs::exists(game)) {
    std::fprintf(stderr, "game not found: %s\n", game.c_str());
    return 2;
  }
  bench::XSession x;
  if (!x.ok() || !XShmQueryExtension(x.display())) {
    std::fprintf(stderr, "Xvfb with shared memory did not start (is the xvfb package installed?)\n");
    return 2;
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  struct Row {
    Where where;
    bool click;
    const char* name;
  };
  const Row rows[] = {{Where::kMenu, false, "main menu, the down arrow"},
                      {Where::kOptions, false, "options screen, a hot letter"},
                      {Where::kOptions, true, "options screen, a click on a box"},
                      {Where::kTurn, false, "turn screen, Tab"}};
  int code = 0;
  for (const Row& r : rows) {
    std::vector<double> ms = Measure(x, game, r.where, r.click, samples);
    const long missed = std::count(ms.begin(), ms.end(), -1.0);
    ms.erase(std::remove(ms.begin(), ms.end(), -1.0), ms.end());
    if (ms.empty()) {
      std::fprintf(stderr, "%s: the picture never changed\n", r.name);
      code = 1;
      continue;
    }
    std::sort(ms.begin(), ms.end());
    const long over = std::count_if(ms.begin(), ms.end(), [](double v) { return v > 17; });
    std::printf(
        "input to changed picture, %s: median %.1f ms, 90%% within %.1f ms, worst %.1f ms, %ld of %zu over "
        "17 ms%s (target: median under 8 ms, none over 17 ms)\n",
        r.name, ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.back(), over, ms.size(),
        missed ? (", " + std::to_string(missed) + " presses changed nothing").c_str() : "");
  }
  return code;
}

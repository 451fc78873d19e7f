// A virtual X display for the benchmarks that run the real game with its
// SDL window: Xvfb started on a free display number, the game started on
// it, and the game's window found, looked at and sent keys and clicks
// (synthetic X events, so no input extension is needed).
#pragma once
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }
inline void Sleep(double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); }

// Starts a program; quiet sends its standard output to /dev/null; with a
// cwd it starts there (replay scripts write their shots there); with an
// errors path its standard error goes to that file.
inline pid_t Spawn(const std::vector<std::string>& args, bool quiet, const std::string& cwd = "",
                   const std::string& errors = "") {
  std::fflush(stdout);  // or the child's freopen writes our buffer again
  pid_t pid = fork();
  if (pid == 0) {
    if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(126);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (quiet && !std::freopen("/dev/null", "w", stdout)) _exit(127);
    if (!errors.empty() && !std::freopen(errors.c_str(), "w", stderr)) _exit(127);
    execvp(argv[0], argv.data());
    std::perror(argv[0]);
    _exit(127);
  }
  return pid;
}

inline bool Alive(pid_t pid) {
  int status = 0;
  return waitpid(pid, &status, WNOHANG) == 0;
}

inline void Stop(pid_t pid) {
  int status = 0;
  kill(pid, SIGTERM);
  waitpid(pid, &status, 0);
}

// A field of /proc/PID/status in kB ("VmRSS", "VmHWM"); -1 when gone.
inline long StatusKb(pid_t pid, const std::string& field) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(field + ":", 0) == 0) return std::atol(line.c_str() + field.size() + 1);
  return -1;
}

// utime + stime of a process in seconds; -1 once it is gone.
// The run time of the process's threads as the scheduler counts it, in
// nanoseconds (/proc/PID/task/*/schedstat), with the threads counted; -1
// when it cannot be read. Finer than CpuSeconds, but a thread that ends
// takes its time with it.
inline double ThreadSeconds(pid_t pid, std::vector<std::string>& threads) {
  threads.clear();
  double total = 0;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
    std::ifstream in(e.path() / "schedstat");
    long long ns = 0;
    if (!(in >> ns)) continue;
    threads.push_back(e.path().filename().string());
    total += static_cast<double>(ns) * 1e-9;
  }
  std::sort(threads.begin(), threads.end());
  return ec || threads.empty() ? -1 : total;
}

// How often the process's threads have been switched to so far (voluntary
// and not): about the wake-ups, which a loaded machine does not change as
// it changes the seconds. -1 when it cannot be read.
inline long long Switches(pid_t pid) {
  long long total = 0;
  std::error_code ec;
  bool any = false;
  for (const auto& e : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
    std::ifstream in(e.path() / "status");
    for (std::string line; std::getline(in, line);)
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0) {
        total += std::atoll(line.c_str() + line.find(':') + 1);
        any = true;
      }
  }
  return ec || !any ? -1 : total;
}

inline double CpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat;
  if (!std::getline(in, stat)) return -1;
  std::istringstream rest(stat.substr(stat.rfind(')') + 2));
  std::string f;
  long long utime = 0, stime = 0;
  for (int i = 3; rest >> f; ++i) {
    if (i == 14) utime = std::stoll(f);
    if (i == 15) {
      stime = std::stoll(f);
      break;
    }
  }
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

class XSession {
 public:
  // Starts Xvfb; ok() tells whether it runs and could be opened.
  XSession() {
    int fds[2];
    if (pipe(fds) != 0) return;
    xvfb_ = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1920x1080x24", "-nolisten",
                   "tcp"},
                  false);
    close(fds[1]);
    char buf[32] = {};
    ssize_t n = read(fds[0], buf, sizeof buf - 1);
    close(fds[0]);
    if (n <= 0) return;
    display_ = ":" + std::string(buf, static_cast<size_t>(n));
    while (!display_.empty() && (display_.back() == '\n' || display_.back() == ' ')) display_.pop_back();
    setenv("DISPLAY", display_.c_str(), 1);
    dpy_ = XOpenDisplay(display_.c_str());
    // Windows come and go with the games: a request on one that has just
    // gone is not an error worth stopping for.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  }
  ~XSession() {
    if (dpy_) XCloseDisplay(dpy_);
    if (xvfb_ > 0) Stop(xvfb_);
  }
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  bool ok() const { return dpy_ != nullptr; }
  Display* display() const { return dpy_; }
  pid_t server() const { return xvfb_; }  // the X server's process

  // The game's top-level window (its title starts with "Trotamapa"), or 0.
  Window FindGame() {
    return Find(DefaultRootWindow(dpy_));
  }

  // The window of the game started as pid, waited for up to 5 s; 0 when it
  // did not come or the game ended first.
  Window WaitForGame(pid_t pid) {
    Window w = 0;
    for (int i = 0; i < 100 && !w && Alive(pid); ++i) {
      Sleep(0.05);
      w = FindGame();
    }
    return w;
  }

  // Whether any pixel near the middle of the window is not black.
  bool ShowsSomething(Window w) {
    XWindowAttributes a{};
    if (!XGetWindowAttributes(dpy_, w, &a) || a.map_state != IsViewable) return false;
    const int size = 64;
    XImage* img = XGetImage(dpy_, w, a.width / 2 - size / 2, a.height / 2 - size / 2, size, size, AllPlanes, ZPixmap);
    if (!img) return false;
    bool any = false;
    for (int y = 0; y < size && !any; ++y)
      for (int x = 0; x < size && !any; ++x) any = (XGetPixel(img, x, y) & 0xFFFFFF) != 0;
    XDestroyImage(img);
    return any;
  }

  void Key(Window w, KeySym sym) {
    XKeyEvent e = Base<XKeyEvent>(w);
    e.keycode = XKeysymToKeycode(dpy_, sym);
    e.type = KeyPress;
    XSendEvent(dpy_, w, True, KeyPressMask, reinterpret_cast<XEvent*>(&e));
    e.type = KeyRelease;
    XSendEvent(dpy_, w, True, KeyReleaseMask, reinterpret_cast<XEvent*>(&e));
    XFlush(dpy_);
  }

  // A left click on screen pixel (x, y) of the game's 320 x 200 picture,
  // which fills the default 960 x 720 window.
  void Click(Window w, int x, int y) {
    const int wx = x * 3 + 1, wy = y * 36 / 10 + 1;
    XWarpPointer(dpy_, None, w, 0, 0, 0, 0, wx, wy);
    XSync(dpy_, False);
    Sleep(0.05);
    XButtonEvent e = Base<XButtonEvent>(w);
    e.x = wx, e.y = wy;
    e.button = Button1;
    e.type = ButtonPress;
    XSendEvent(dpy_, w, True, ButtonPressMask, reinterpret_cast<XEvent*>(&e));
    XFlush(dpy_);
    Sleep(0.08);
    e.type = ButtonRelease;
    e.state = Button1Mask;
    XSendEvent(dpy_, w, True, ButtonReleaseMask, reinterpret_cast<XEvent*>(&e));
    XFlush(dpy_);
  }

  void Focus(Window w) {
    XSetInputFocus(dpy_, w, RevertToParent, CurrentTime);
    XSync(dpy_, False);
  }

 private:
  template <typename E>
  E Base(Window w) {
    E e{};
    e.display = dpy_;
    e.window = w;
    e.root = DefaultRootWindow(dpy_);
    e.subwindow = None;
    e.time = CurrentTime;
    e.same_screen = True;
    return e;
  }

  Window Find(Window w) {
    char* name = nullptr;
    if (XFetchName(dpy_, w, &name) && name) {
      const bool game = std::strncmp(name, "Trotamapa", 9) == 0;
      XFree(name);
      if (game) return w;
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned n = 0;
    if (!XQueryTree(dpy_, w, &root, &parent, &children, &n)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < n && !found; ++i) found = Find(children[i]);
    if (children) XFree(children);
    return found;
  }

  pid_t xvfb_ = -1;
  std::string display_;
  Display* dpy_ = nullptr;
};

// The game named on the command line, else the one of this build tree.
inline std::filesystem::path GamePath(int argc, char** argv) {
  namespace fs = std::filesystem;
  return argc > 1 ? fs::absolute(argv[1])
                  : fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "shell" / "trotamapa";
}

// A copy in dir of the game's data folder (assets/ beside a build's game,
// else the installed share/trotamapa) without the songs' samples the build
// made: with it as --data, a song has no samples anywhere until a run keeps
// them in the cache folder. Returns dir.
inline std::string DataWithoutSongSamples(const std::filesystem::path& game, const std::string& dir) {
  namespace fs = std::filesystem;
  fs::path data = game.parent_path() / "assets";
  if (!fs::is_directory(data)) data = game.parent_path() / "../share/trotamapa";
  fs::create_directories(dir);
  for (const auto& e : fs::directory_iterator(data))
    if (e.path().extension() != ".samples")
      fs::copy_file(e.path(), dir / e.path().filename(), fs::copy_options::overwrite_existing);
  return dir;
}

// From the main menu to ANA's first turn screen: Jugar, the first character,
// her name, and CONTINUAR on the next-participant screen and the turn's.
inline void StartOneTraveller(XSession& x, Window w) {
  x.Key(w, XK_j);  // "Jugar"
  Sleep(1.5);
  x.Key(w, XK_F1);
  Sleep(0.3);
  for (KeySym k : {XK_a, XK_n, XK_a, XK_Return}) x.Key(w, k);
  Sleep(0.5);
  x.Click(w, 150, 167);  // "CONTINUAR": the next-participant screen
  Sleep(2.5);
  x.Click(w, 150, 167);  // "CONTINUAR": the turn screen
}

}  // namespace bench

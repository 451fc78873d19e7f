// A private sound server for the benchmarks, as a CI machine can start
// one: PulseAudio (Debian's pulseaudio package) with a null sink, or
// PipeWire with its session manager and PulseAudio service (pipewire,
// wireplumber, pipewire-pulse, on a session bus of their own from
// dbus-run-session) with a null sink, on a socket in a scratch folder. While it runs, the programs started after it
// play to it through SDL's PulseAudio driver (PULSE_SERVER,
// SDL_AUDIODRIVER=pulseaudio), and the CPU it spends is measured beside
// theirs.
#pragma once
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/x_session.h"

namespace bench {

class SoundServer {
 public:
  // kind: "pulseaudio" or "pipewire".
  explicit SoundServer(const std::string& kind) : kind_(kind) {
    // The server's Debian packages, installed when missing (as root; else
    // the command that installs them is printed).
    const std::string packages =
        kind == "pulseaudio" ? "pulseaudio" : "pipewire pipewire-pulse wireplumber dbus-daemon pulseaudio-utils";
    if (std::system((std::string(TROTAMAPA_SOURCE_DIR) + "/tools/need-packages " + packages).c_str()) != 0) return;
    char t[] = "/tmp/trotamapa_sound_server_XXXXXX";
    dir_ = mkdtemp(t);
    std::string socket = dir_ + "/native";
    setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
    unsetenv("PULSE_RUNTIME_PATH");
    if (kind == "pulseaudio") {
      setenv("PULSE_RUNTIME_PATH", dir_.c_str(), 1);
      pids_.push_back(Spawn({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                             "--log-level=error", "-L", "module-null-sink sink_name=trotamapa_null",
                             "-L", "module-native-protocol-unix socket=" + socket},
                            true, "", dir_ + "/server.log"));
    } else {
      // PipeWire, its session manager and its PulseAudio service on a bus
      // of their own; the null sink is loaded through the service.
      pids_.push_back(Spawn({"dbus-run-session", "--", "sh", "-c",
                             "pipewire & sleep 0.5; wireplumber & pipewire-pulse & wait"},
                            true, "", dir_ + "/server.log"));
      socket = dir_ + "/pulse/native";
      for (int i = 0; i < 100 && !Exists(socket); ++i) Sleep(0.05);
      setenv("PULSE_SERVER", ("unix:" + socket).c_str(), 1);
      Sleep(0.5);
      const pid_t load = Spawn({"pactl", "load-module", "module-null-sink", "sink_name=trotamapa_null"}, true);
      int status = 0;
      waitpid(load, &status, 0);
    }
    for (int i = 0; i < 100 && !Exists(socket); ++i) Sleep(0.05);
    ok_ = Exists(socket);
    setenv("PULSE_SERVER", ("unix:" + socket).c_str(), 1);
    setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
    Sleep(0.3);
  }
  ~SoundServer() {
    for (pid_t p : pids_) {
      for (pid_t child : Descendants(p)) kill(child, SIGTERM);
      Stop(p);
    }
    unsetenv("PULSE_SERVER");
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  SoundServer(const SoundServer&) = delete;
  SoundServer& operator=(const SoundServer&) = delete;

  bool ok() const { return ok_; }
  const std::string& kind() const { return kind_; }

  // How often the server's threads have been switched to so far.
  long long Switches() const {
    long long total = 0;
    for (pid_t p : pids_)
      for (pid_t q : Descendants(p)) total += std::max(0LL, bench::Switches(q));
    return total;
  }

  // The scheduler's run time of all the server's threads, in seconds.
  double CpuSeconds() const {
    double total = 0;
    std::vector<std::string> threads;
    for (pid_t p : pids_)
      for (pid_t q : Descendants(p)) {
        const double t = ThreadSeconds(q, threads);
        if (t > 0) total += t;
      }
    return total;
  }

 private:
  // The process and every process below it.
  static std::vector<pid_t> Descendants(pid_t root) {
    std::vector<std::pair<pid_t, pid_t>> parents;  // (pid, ppid)
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/proc", ec)) {
      const std::string name = e.path().filename().string();
      if (name.find_first_not_of("0123456789") != std::string::npos) continue;
      std::ifstream in(e.path() / "stat");
      std::string stat;
      if (!std::getline(in, stat) || stat.rfind(')') == std::string::npos) continue;
      std::istringstream rest(stat.substr(stat.rfind(')') + 2));
      std::string state;
      pid_t ppid = 0;
      rest >> state >> ppid;
      parents.push_back({static_cast<pid_t>(std::stol(name)), ppid});
    }
    std::vector<pid_t> out = {root};
    for (size_t i = 0; i < out.size(); ++i)
      for (const auto& [pid, ppid] : parents)
        if (ppid == out[i]) out.push_back(pid);
    return out;
  }

  static bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
  }
  static void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

  std::string kind_, dir_;
  std::vector<pid_t> pids_;
  bool ok_ = false;
};

}  // namespace bench

// A private sound server for the benchmarks, as a CI machine can start
// one: PulseAudio (Debian's pulseaudio package) with a null sink, or
// PipeWire with its PulseAudio service (pipewire, pipewire-pulse), on a
// socket in a scratch folder. While it runs, the programs started after it
// play to it through SDL's PulseAudio driver (PULSE_SERVER,
// SDL_AUDIODRIVER=pulseaudio), and the CPU it spends is measured beside
// theirs.
#pragma once
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/x_session.h"

namespace bench {

class SoundServer {
 public:
  // kind: "pulseaudio" or "pipewire".
  explicit SoundServer(const std::string& kind) : kind_(kind) {
    char t[] = "/tmp/trotamapa_sound_server_XXXXXX";
    dir_ = mkdtemp(t);
    const std::string socket = dir_ + "/native";
    setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
    setenv("PULSE_RUNTIME_PATH", dir_.c_str(), 1);
    if (kind == "pulseaudio") {
      pids_.push_back(Spawn({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                             "--log-level=error", "-L", "module-null-sink sink_name=trotamapa_null",
                             "-L", "module-native-protocol-unix socket=" + socket},
                            true, "", dir_ + "/server.log"));
    } else {
      // PipeWire with a dummy driver and a null sink, its PulseAudio
      // service on the socket.
      setenv("PIPEWIRE_RUNTIME_DIR", dir_.c_str(), 1);
      setenv("PIPEWIRE_CORE", "trotamapa-0", 1);
      setenv("PIPEWIRE_REMOTE", "trotamapa-0", 1);
      setenv("PULSE_SERVER", ("unix:" + socket).c_str(), 1);
      WriteFile(dir_ + "/pipewire.conf",
                "context.properties = { core.name = trotamapa-0 }\n"
                "context.spa-libs = { audio.convert.* = audioconvert/libspa-audioconvert support.* = support/libspa-support }\n"
                "context.modules = [ { name = libpipewire-module-protocol-native } { name = libpipewire-module-client-node }\n"
                "  { name = libpipewire-module-adapter } { name = libpipewire-module-metadata } ]\n"
                "context.objects = [\n"
                "  { factory = spa-node-factory args = { factory.name = support.node.driver node.name = Dummy-Driver priority.driver = 8000 } }\n"
                "  { factory = adapter args = { factory.name = support.null-audio-sink node.name = trotamapa_null media.class = Audio/Sink audio.position = [ FL FR ] } }\n"
                "]\n");
      WriteFile(dir_ + "/pipewire-pulse.conf",
                "context.properties = { }\n"
                "context.spa-libs = { audio.convert.* = audioconvert/libspa-audioconvert support.* = support/libspa-support }\n"
                "context.modules = [ { name = libpipewire-module-protocol-native } { name = libpipewire-module-client-node }\n"
                "  { name = libpipewire-module-adapter } { name = libpipewire-module-metadata }\n"
                "  { name = libpipewire-module-protocol-pulse args = { server.address = [ \"unix:" + socket + "\" ] } } ]\n");
      pids_.push_back(Spawn({"pipewire", "-c", dir_ + "/pipewire.conf"}, true, "", dir_ + "/server.log"));
      Sleep(0.3);
      pids_.push_back(Spawn({"pipewire", "-c", dir_ + "/pipewire-pulse.conf"}, true, "", dir_ + "/pulse.log"));
    }
    for (int i = 0; i < 100 && !Exists(socket); ++i) Sleep(0.05);
    ok_ = Exists(socket);
    setenv("PULSE_SERVER", ("unix:" + socket).c_str(), 1);
    setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
    Sleep(0.3);
  }
  ~SoundServer() {
    for (pid_t p : pids_) Stop(p);
    unsetenv("PULSE_SERVER");
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  SoundServer(const SoundServer&) = delete;
  SoundServer& operator=(const SoundServer&) = delete;

  bool ok() const { return ok_; }
  const std::string& kind() const { return kind_; }

  // The scheduler's run time of all the server's threads, in seconds.
  double CpuSeconds() const {
    double total = 0;
    std::vector<std::string> threads;
    for (pid_t p : pids_) {
      const double t = ThreadSeconds(p, threads);
      if (t > 0) total += t;
    }
    return total;
  }

 private:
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

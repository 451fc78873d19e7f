// The sound driver: music and voice devices, the mixer settings and the PC
// speaker over whatever audio output the back end has. Files are read and
// decoded on the caller's thread; the output's lock is held only to swap
// what the mixer plays.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>

#include "platform/backend.h"
#include "platform/files/atomic_file.h"
#include "platform/platform.h"
#include "platform/sound/cmf_song.h"
#include "platform/sound/sound.h"
#include "platform/sound/sound_mixer.h"
#include "platform/sound/voice_clip.h"
#include "platform/state.h"

namespace platform {
namespace {

constexpr double kTickHz = 18.2;
constexpr double kMaxTicks = 65535;  // the timer's longest tone, about an hour
constexpr uintmax_t kMaxFileSize = 32u << 20;

// What identifies one version of a file on disk.
struct FileStamp {
  uintmax_t size = 0;
  std::filesystem::file_time_type mtime{};
  bool operator==(const FileStamp&) const = default;
};

struct FailedLoad {
  FileStamp stamp;
  int code;
};

struct CachedClip {
  FileStamp stamp;
  std::shared_ptr<const VoiceClip> clip;
};

struct CachedSong {
  FileStamp stamp;
  std::shared_ptr<CmfSong> song;
  std::string keptFile;  // where its samples are kept between runs
  bool saved = true;     // they are there, or there is nowhere to keep them
};

struct Driver {
  AudioOut* out = nullptr;
  std::unique_ptr<SoundMixer> mixer;
  bool card = false;  // the driver is present
  // Loads that failed, by device and path, until the file changes: screens
  // that reload a missing or broken song on every pass stay cheap.
  std::map<std::pair<int, std::string>, FailedLoad> failed;
  // Decoded recordings by path: a click replays without reading the disk.
  std::map<std::string, CachedClip> clips;
  // The last song loaded, with the samples it has made: a screen that
  // starts its song again whenever it ends replays them.
  std::string songPath;
  CachedSong song;
  bool logOn = false;
  std::vector<SoundCall> log;
  std::set<std::string> told;  // files whose failed load has been said
  int volume = kVolumeSteps;   // the player's, not the game's
  bool muted = false;
};

// Never destroyed: at exit the audio thread may still pull from the mixer
// until the back end closes its output.
Driver& D() {
  static Driver& d = *new Driver;
  return d;
}

// Virtual time in retraces: the retrace counter, or the clock when a tone
// wait moved it on since the last retrace.
uint64_t RetraceNow() {
  State& s = state();
  if (!s.backend) return s.retraces;
  auto now = static_cast<uint64_t>(static_cast<double>(s.backend->NowMicros()) / kRetraceMicros);
  return std::max(s.retraces, now);
}

void Log(const std::string& text) {
  Driver& d = D();
  if (d.logOn) d.log.push_back({RetraceNow(), text});
}

std::string Number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

class Locked {
 public:
  Locked() : out_(D().out) { out_->Lock(); }
  ~Locked() { out_->Unlock(); }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;

 private:
  AudioOut* out_;
};

// The player's volume into the mixer, when there is one.
void ApplyVolume() {
  Driver& d = D();
  if (!d.mixer) return;
  double gain = d.muted ? 0.0 : VolumeGain(d.volume);
  Locked lock;
  d.mixer->SetVolume(gain);
}

// Where the samples of songs are kept between runs: the user's cache
// folder ($XDG_CACHE_HOME/trotamapa, else ~/.cache/trotamapa), none without
// either variable as an absolute path. Only the program's own file names are read from it.
std::filesystem::path KeptSongsDir() {
  const std::string xdg = AbsoluteEnvPath("XDG_CACHE_HOME");
  if (!xdg.empty()) return std::filesystem::path(xdg) / "trotamapa";
  const std::string home = AbsoluteEnvPath("HOME");
  if (!home.empty()) return std::filesystem::path(home) / ".cache" / "trotamapa";
  return {};
}

// Once the last song loaded has made all its samples, they go to the cache
// folder, so the next run replays the song from its first play. A folder
// that cannot be written only means the next run makes them again.
void SaveKeptSong() {
  Driver& d = D();
  if (d.song.saved || !d.song.song) return;
  std::string bytes;
  {
    Locked lock;
    bytes = d.song.song->SaveKept();
  }
  if (bytes.empty()) return;
  d.song.saved = true;
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(d.song.keptFile).parent_path(), ec);
  if (!WriteFileAtomic(d.song.keptFile, bytes, nullptr, Durability::kRenamed))
    std::filesystem::remove(d.song.keptFile, ec);  // nothing half there
}

// A song's kept samples from a file: the song takes them, or there is no
// such file, or its bytes are not a whole store (damaged, cut short, not a
// regular file).
enum class KeptFile { kTaken,
                      kNone,
                      kBad };
// The file is read whole (about 4 MB, from the page cache), not mapped: a
// mapped file cut short by another program would kill the game when the
// song reached the missing pages. Opened without waiting, so a pipe of that
// name is told at once and never waited on.
KeptFile AdoptKeptSong(CmfSong& song, const std::string& file) {
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return errno == ENOENT ? KeptFile::kNone : KeptFile::kBad;
  struct stat st {};
  const bool fits = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
                    static_cast<uintmax_t>(st.st_size) <= 2 * CmfSong::kMaxKeptBytes;
  auto bytes = std::make_shared<std::string>(fits ? static_cast<size_t>(st.st_size) : 0, '\0');
  size_t got = 0;
  while (fits && got < bytes->size()) {
    const ssize_t n = read(fd, bytes->data() + got, bytes->size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  close(fd);
  if (!fits || got != bytes->size()) return KeptFile::kBad;
  const std::string_view view(*bytes);
  return song.Adopt(view, std::move(bytes)) ? KeptFile::kTaken : KeptFile::kBad;
}

// A recording of the song beside it (SONG.CMF.pcm: 16-bit stereo at the
// mixer's rate): the song replays it instead of synthesising.
bool AdoptRecordedSong(CmfSong& song, const std::string& file) {
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size == 0 || size % 4 != 0 || size > CmfSong::kMaxKeptBytes) return false;
  std::ifstream in(file, std::ios::binary);
  std::vector<int16_t> pcm(static_cast<size_t>(size / 2));
  in.read(reinterpret_cast<char*>(pcm.data()), static_cast<std::streamsize>(size));
  if (in.gcount() != static_cast<std::streamsize>(size)) return false;
  SongSamples kept;
  kept.Append(pcm.data(), static_cast<int>(size / 4));
  return song.Adopt(kept.Save());
}

// Tells the output whether anything sounds; without its device after all,
// the driver has no card from here on.
void Heartbeat() {
  Driver& d = D();
  if (!d.out) return;
  const std::string lost = d.out->Lost();
  if (!lost.empty()) {
    std::fprintf(stderr, "Sin sonido: no hay dispositivo de audio (%s)\n", lost.c_str());
    SoundShutdown();
    return;
  }
  bool sounding = false;
  {
    Locked lock;
    sounding = d.mixer->Sounding();
  }
  d.out->SetSounding(sounding);
  SaveKeptSong();
}

// The file's stamp, or the status code of why there is none.
int Stamp(const std::string& path, FileStamp& stamp) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::file_status st = fs::status(path, ec);
  if (!fs::exists(st)) return kSoundFileMissing;
  if (ec || !fs::is_regular_file(st)) return kSoundUnreadable;
  stamp.size = fs::file_size(path, ec);
  if (ec) return kSoundUnreadable;
  stamp.mtime = fs::last_write_time(path, ec);
  if (ec) return kSoundUnreadable;
  return 0;
}

int ReadFile(const std::string& path, uintmax_t size, std::vector<uint8_t>& bytes) {
  if (size > kMaxFileSize) return kSoundBadFile;
  std::ifstream in(path, std::ios::binary);
  if (!in) return kSoundUnreadable;
  bytes.resize(static_cast<size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
  if (in.gcount() != static_cast<std::streamsize>(size)) return kSoundUnreadable;
  return 0;
}

int LoadMusic(const std::string& path, const FileStamp& stamp) {
  Driver& d = D();
  std::shared_ptr<CmfSong> song;
  if (d.song.song && d.songPath == path && d.song.stamp == stamp) {
    song = d.song.song;
  } else {
    std::vector<uint8_t> bytes;
    if (int code = ReadFile(path, stamp.size, bytes)) return code;
    auto normalized = NormalizeCmf(bytes);
    if (!normalized) return kSoundBadFile;
    song = CmfSong::Load(*normalized, d.mixer->Rate());
    if (!song) return kSoundBadFile;
    // Its samples shipped in the data folder (made when the game was built,
    // never written), else those an earlier run left in the cache folder.
    const std::string name = CmfSong::KeptFileName(*normalized, d.mixer->Rate());
    if (AdoptKeptSong(*song, DataFile(name)) == KeptFile::kBad)
      std::fprintf(stderr, "Song samples not read whole: %s (the song is synthesised)\n", DataFile(name).c_str());
    if (!song->FullyKept()) AdoptRecordedSong(*song, path + ".pcm");
    const std::filesystem::path dir = KeptSongsDir();
    std::string kept;
    if (!dir.empty()) kept = (dir / name).string();
    if (!kept.empty() && !song->FullyKept()) AdoptKeptSong(*song, kept);  // a bad one is made again
    d.songPath = path;
    d.song = {stamp, song, kept, kept.empty() || song->FullyKept()};
  }
  {
    Locked lock;
    song = d.mixer->SetSong(std::move(song), path);
  }
  return 0;  // the old song is freed here, outside the lock
}

int LoadVoice(const std::string& path, const FileStamp& stamp) {
  Driver& d = D();
  std::shared_ptr<const VoiceClip> clip;
  auto cached = d.clips.find(path);
  if (cached != d.clips.end() && cached->second.stamp == stamp) {
    clip = cached->second.clip;
  } else {
    std::vector<uint8_t> bytes;
    if (int code = ReadFile(path, stamp.size, bytes)) return code;
    auto decoded = DecodeVoc(bytes);
    if (!decoded) return kSoundBadFile;
    clip = std::make_shared<const VoiceClip>(std::move(*decoded));
    d.clips[path] = {stamp, clip};
  }
  Locked lock;
  d.mixer->SetClip(std::move(clip));
  return 0;
}

int LoadFile(int device, const std::string& file) {
  Driver& d = D();
  std::string path = DataFile(file);
  FileStamp stamp;
  if (int code = Stamp(path, stamp)) return code;
  auto key = std::make_pair(device, path);
  auto failed = d.failed.find(key);
  if (failed != d.failed.end() && failed->second.stamp == stamp) return failed->second.code;
  int code = device == kMusicDevice ? LoadMusic(path, stamp) : LoadVoice(path, stamp);
  if (code)
    d.failed[key] = {stamp, code};
  else
    d.failed.erase(key);
  return code;
}

// A sound that cannot be loaded is one line on standard error, the first
// time only: screens load their sounds again on every pass.
void TellFailedLoad(int device, const std::string& file, int code) {
  std::string why;
  if (code == kSoundFileMissing) why = "File not found: " + file;
  if (code == kSoundBadFile)
    why = "Illegal function call: " + file + (device == kMusicDevice ? " is not a CMF song" : " is not a VOC recording");
  if (code == kSoundUnreadable) {
    std::error_code ec;
    const auto st = std::filesystem::status(DataFile(file), ec);
    why = "Path/File access error: " + file +
          (std::filesystem::is_directory(st)       ? " is a directory"
           : !std::filesystem::is_regular_file(st) ? " is not a regular file"
                                                   : " cannot be read");
  }
  if (!why.empty() && D().told.insert(file).second) std::fprintf(stderr, "%s (it is not heard)\n", why.c_str());
}

int Load(int device, const std::string& file) {
  Driver& d = D();
  if (file.empty() && !d.card) return kSoundEmptyName;
  if (!d.card) return kSoundNoDriver;
  if (device != kMusicDevice && device != kVoiceDevice) return kSoundBadDevice;
  const int code = file.empty() ? kSoundEmptyName : LoadFile(device, file);
  if (code) TellFailedLoad(device, file, code);
  // A file that failed to load leaves its device empty: starting it then is
  // silent, never the sound of the file loaded before.
  if (code) {
    std::shared_ptr<CmfSong> old;
    Locked lock;
    if (device == kMusicDevice)
      old = d.mixer->SetSong(nullptr);
    else
      d.mixer->SetClip(nullptr);
  }
  return code;
}

}  // namespace

void SoundInit(bool enabled, bool card) {
  SoundShutdown();
  Driver& d = D();
  State& s = state();
  if (!enabled || !s.backend) return;
  AudioOut* out = s.backend->Audio();
  if (!out) return;
  auto mixer = std::make_unique<SoundMixer>(kSoundRate);
  if (!out->Open(kSoundRate, mixer.get())) return;
  d.out = out;
  d.mixer = std::move(mixer);
  d.card = card;
  ApplyVolume();
  // A virtual output starts its file at time 0 of the session: bring it to
  // now, so what plays from here on lines up with the clock.
  if (auto* v = dynamic_cast<VirtualAudioOut*>(out)) v->AdvanceTo(s.backend->NowMicros());
}

void SoundShutdown() {
  Driver& d = D();
  if (d.out) d.out->Close();
  d.out = nullptr;
  d.mixer.reset();
  d.card = false;
  d.failed.clear();
  d.clips.clear();
  d.songPath.clear();
  d.song = {};
}

void SoundResetState() {
  SoundShutdown();
  D().logOn = false;
  D().log.clear();
  D().told.clear();
  D().volume = kVolumeSteps;
  D().muted = false;
}

int SoundDriverPresent() {
  int present = D().card ? 1 : 0;
  Log("present " + std::to_string(present));
  return present;
}

void SoundLoad(int device, const std::string& file, int& status) {
  state().busy = true;
  status = Load(device, file);
  Heartbeat();
  Log("load " + std::to_string(device) + " " + file + " " + std::to_string(status));
}

void SoundStart(int device) {
  state().busy = true;
  Log("start " + std::to_string(device));
  Driver& d = D();
  if (!d.card) return;
  {
    Locked lock;
    if (device == kMusicDevice) d.mixer->StartMusic();
    if (device == kVoiceDevice) d.mixer->StartVoice();
  }
  Heartbeat();
}

void SoundStop(int device) {
  state().busy = true;
  Log("stop " + std::to_string(device));
  Driver& d = D();
  if (!d.card) return;
  {
    Locked lock;
    if (device == kMusicDevice) d.mixer->StopMusic();
    if (device == kVoiceDevice) d.mixer->StopVoice();
  }
  Heartbeat();
}

int SoundStatus(int device) {
  Driver& d = D();
  int value = 0;
  if (d.card) {
    Locked lock;
    if (device == kMusicDevice) value = d.mixer->MusicPlaying() ? 1 : 0;
    if (device == kVoiceDevice) value = d.mixer->VoicePlaying() ? 1 : 0;
  }
  Log("status " + std::to_string(device) + " " + std::to_string(value));
  return value;
}

void SoundSetting(int a, int b, int c) {
  state().busy = true;
  Log("setting " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c));
  Driver& d = D();
  if (!d.card || a < 0 || a > 2) return;
  double gain = c > 0 ? std::sqrt(std::clamp(b, 0, c) / static_cast<double>(c)) : 0.0;
  static constexpr SoundMixer::Channel kChannel[] = {SoundMixer::kMaster, SoundMixer::kVoice,
                                                     SoundMixer::kMusic};
  Locked lock;
  d.mixer->SetGain(kChannel[a], gain);
}

double VolumeGain(int step) {
  if (step <= 0) return 0;
  if (step >= kVolumeSteps) return 1;
  return std::pow(10.0, -kVolumeStepDb * (kVolumeSteps - step) / 20.0);
}

void SoundSetVolume(int step) {
  D().volume = std::clamp(step, 0, kVolumeSteps);
  ApplyVolume();
}

int SoundVolume() { return D().volume; }

void SoundSetMuted(bool muted) {
  D().muted = muted;
  ApplyVolume();
}

bool SoundMuted() { return D().muted; }

void SpeakerTone(double frequency_hz, double ticks) {
  state().busy = true;
  Log("tone " + Number(frequency_hz) + " " + Number(ticks));
  State& s = state();
  if (!(ticks > 0) || !s.backend) return;
  Driver& d = D();
  double micros = std::min(ticks, kMaxTicks) / kTickHz * 1e6;
  uint64_t start = s.backend->NowMicros();
  if (d.mixer) {
    auto frames = static_cast<int64_t>(std::llround(micros * d.mixer->Rate() / 1e6));
    {
      Locked lock;
      d.mixer->QueueTone(std::isfinite(frequency_hz) ? frequency_hz : 0, frames);
    }
    Heartbeat();
  }
  s.backend->WaitUntilMicros(start + static_cast<uint64_t>(std::llround(micros)));
}

void SoundRetrace() { Heartbeat(); }

uint64_t SoundEndings() {
  Driver& d = D();
  if (!d.mixer) return 0;
  Locked lock;
  return d.mixer->Endings();
}

void SoundLogEnable(bool on) { D().logOn = on; }

const std::vector<SoundCall>& SoundLog() { return D().log; }

}  // namespace platform

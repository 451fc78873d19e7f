// The headless audio output: the source is pulled on the virtual clock and
// its frames go to a 16-bit stereo WAV file; without a path nothing is
// synthesised, the source only moves on (what plays, what has ended).
// Frame n of the file is the sound at virtual time n / rate, from time 0 of
// the session: the time before the output opened is silence.
#include <algorithm>
#include <bit>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/files/atomic_file.h"
#include "platform/platform.h"

namespace platform {
namespace {

constexpr int kChunkFrames = 1024;
constexpr size_t kWriteBufferBytes = 1 << 20;
// Samples go to the file as they are in memory; WAV is little-endian.
static_assert(std::endian::native == std::endian::little);

void Put32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

void Put16(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

void WavHeader(uint8_t* h, int rate, uint64_t frames) {
  uint64_t bytes64 = frames * 4;
  uint32_t bytes = bytes64 > 0xFFFFFFF0u ? 0xFFFFFFF0u : static_cast<uint32_t>(bytes64);
  std::copy_n("RIFF", 4, h);
  Put32(h + 4, 36 + bytes);
  std::copy_n("WAVEfmt ", 8, h + 8);
  Put32(h + 16, 16);
  Put16(h + 20, 1);  // PCM
  Put16(h + 22, 2);  // stereo
  Put32(h + 24, static_cast<uint32_t>(rate));
  Put32(h + 28, static_cast<uint32_t>(rate) * 4);
  Put16(h + 32, 4);
  Put16(h + 34, 16);
  std::copy_n("data", 4, h + 36);
  Put32(h + 40, bytes);
}

class WavAudioOut : public VirtualAudioOut {
 public:
  explicit WavAudioOut(std::string path) : path_(std::move(path)) {}
  ~WavAudioOut() override { Close(); }

  bool Open(int rate, AudioSource* source) override {
    Close();
    if (rate <= 0 || !source) return false;
    if (!path_.empty()) {
      // Written beside the final name and renamed into place when closed.
      if (!wav_.Open(path_, Durability::kRenamed)) {
        failure_ = "Path/File access error: " + path_ + " " + wav_.Why();
        return false;
      }
      file_ = wav_.Stream();
      // A whole game's sound is tens of megabytes: written in large pieces,
      // not the stream's default 4 KB.
      buffer_.reset(new char[kWriteBufferBytes]);
      std::setvbuf(file_, buffer_.get(), _IOFBF, kWriteBufferBytes);
      uint8_t h[44];
      WavHeader(h, rate, 0);
      std::fwrite(h, 1, sizeof h, file_);
    }
    rate_ = rate;
    source_ = source;
    frames_ = 0;
    first_ = true;
    return true;
  }

  void Close() override {
    if (file_) {
      uint8_t h[44];
      WavHeader(h, rate_, frames_);
      std::fseek(file_, 0, SEEK_SET);
      std::fwrite(h, 1, sizeof h, file_);
      file_ = nullptr;
      const bool committed = wav_.Commit();
      buffer_.reset();  // the stream is closed by now
      if (!committed) failure_ = "Path/File access error: " + path_ + " " + wav_.Why();
    }
    source_ = nullptr;
    rate_ = 0;
  }

  void Lock() override {}  // one thread: the clock only moves between requests
  void Unlock() override {}
  int Rate() const override { return rate_; }
  std::string Failure() const override { return failure_; }

  void AdvanceTo(uint64_t micros) override {
    if (!source_) return;
    uint64_t target = micros * static_cast<uint64_t>(rate_) / 1000000u;
    bool silent = first_;
    first_ = false;
    std::vector<int16_t> buf(2 * kChunkFrames);
    while (frames_ < target) {
      int n = static_cast<int>(std::min<uint64_t>(target - frames_, kChunkFrames));
      if (silent)
        std::fill(buf.begin(), buf.begin() + 2 * n, 0);
      else if (!file_)
        source_->Skip(n);  // nobody listens: only what plays moves on
      else
        source_->Render(buf.data(), n);
      if (file_) std::fwrite(buf.data(), sizeof(int16_t), 2 * static_cast<size_t>(n), file_);
      frames_ += static_cast<uint64_t>(n);
    }
  }

 private:
  std::string path_;
  std::unique_ptr<char[]> buffer_;  // wav_'s stream's, outliving it
  AtomicFile wav_;
  std::FILE* file_ = nullptr;  // wav_'s stream while open
  std::string failure_;
  AudioSource* source_ = nullptr;
  int rate_ = 0;
  uint64_t frames_ = 0;
  bool first_ = true;  // the first advance fills the time before opening
};

}  // namespace

std::string CheckOutputPath(const std::string& path) {
  AtomicFile trial;
  if (!trial.Open(path)) return "Path/File access error: " + path + " " + trial.Why();
  return "";
}

std::unique_ptr<VirtualAudioOut> MakeVirtualAudioOut(const std::string& wav_path) {
  return std::make_unique<WavAudioOut>(wav_path);
}

}  // namespace platform

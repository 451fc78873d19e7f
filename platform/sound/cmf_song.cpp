// CMF music through AdPlug's CMF player on its Nuked OPL3 emulator
// (CNemuopl), the most faithful of the cores AdPlug 2.3.3 ships, and by far
// the most costly (about 18 ms of processor a second of music): what it
// makes is kept and replayed. The player
// trusts its input (it reads past the end of a truncated song and indexes
// instruments by raw bytes), so every file is checked and rewritten by
// NormalizeCmf first and handed to it from memory.
#include "platform/sound/cmf_song.h"

#include <adplug/cmf.h>
#include <adplug/nemuopl.h>
#include <adplug/version.h>
#include <binstr.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace platform {
namespace {

constexpr size_t kInstrumentSize = 16;
constexpr size_t kMaxInstruments = 128;
constexpr size_t kHeaderSize = 40;

uint32_t Le16(const std::vector<uint8_t>& f, size_t at) { return f[at] | (f[at + 1] << 8); }

void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

// MIDI variable-length number, at most four bytes (the player's limit).
void PutDelay(std::vector<uint8_t>& out, uint32_t v) {
  v = std::min<uint32_t>(v, 0x0FFFFFFF);
  uint8_t bytes[4];
  int n = 0;
  do {
    bytes[n++] = static_cast<uint8_t>(v & 0x7F);
    v >>= 7;
  } while (v);
  while (n-- > 0) out.push_back(static_cast<uint8_t>(bytes[n] | (n ? 0x80 : 0)));
}

// Reads the song's events into out; false when they run past the end.
bool CopyEvents(const std::vector<uint8_t>& f, size_t pos, std::vector<uint8_t>& out) {
  uint8_t running = 0;
  uint64_t delay = 0, total = 0;
  auto byte = [&](uint8_t& b) {
    if (pos >= f.size()) return false;
    b = f[pos++];
    return true;
  };
  auto number = [&](uint32_t& v) {
    v = 0;
    for (int i = 0; i < 4; ++i) {
      uint8_t b;
      if (!byte(b)) return false;
      v = (v << 7) | (b & 0x7F);
      if (!(b & 0x80)) return true;
    }
    return false;
  };
  while (pos < f.size()) {
    uint32_t d;
    if (!number(d)) return false;
    delay += d;
    total += d;
    if (pos >= f.size()) break;  // a trailing delay ends the song
    uint8_t status = f[pos];
    if (status & 0x80) {
      ++pos;
    } else if (running) {
      status = running;  // running status
    } else {
      return false;
    }
    int kind = status & 0xF0;
    if (kind != 0xF0) {
      running = status;
      int count = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
      uint8_t data[2];
      for (int i = 0; i < count; ++i)
        if (!byte(data[i]) || (data[i] & 0x80)) return false;
      PutDelay(out, static_cast<uint32_t>(std::min<uint64_t>(delay, 0x0FFFFFFF)));
      delay = 0;
      if (kind == 0x80) {
        // AdPlug 2.3.3 skips note-off messages without reading their data
        // (and then takes that for a delay): send a note-on of velocity 0.
        status = static_cast<uint8_t>(0x90 | (status & 0x0F));
        data[1] = 0;
      }
      out.push_back(status);
      out.insert(out.end(), data, data + count);
      continue;
    }
    running = 0;
    if (status == 0xFF) {  // meta event: type, length, data
      uint8_t type;
      uint32_t len;
      if (!byte(type) || !number(len) || len > f.size() - pos) return false;
      pos += len;
      if (type == 0x2F) break;
    } else if (status == 0xFC) {  // stop
      break;
    } else if (status == 0xF0) {  // system exclusive, up to and including EOX
      uint8_t b = 0;
      do {
        if (!byte(b)) return false;
      } while (!(b & 0x80));
    } else {
      int skip = status == 0xF2 ? 2 : (status == 0xF1 || status == 0xF3) ? 1
                                                                         : 0;
      if (f.size() - pos < static_cast<size_t>(skip)) return false;
      pos += static_cast<size_t>(skip);
    }
  }
  // The player looks for the next non-zero delay past the end, from the
  // start again: a song of zero length must still take one tick.
  if (total == 0) delay = 1;
  PutDelay(out, static_cast<uint32_t>(std::min<uint64_t>(delay, 0x0FFFFFFF)));
  const uint8_t end[] = {0xFF, 0x2F, 0x00};
  out.insert(out.end(), end, end + 3);
  return true;
}

// Serves one in-memory file to the player, whatever name it asks for.
class MemoryFile : public CFileProvider {
 public:
  explicit MemoryFile(const std::vector<uint8_t>& data) : data_(data) {}
  binistream* open(std::string) const override {
    auto* s = new binisstream(const_cast<uint8_t*>(data_.data()), data_.size());
    s->setFlag(binio::BigEndian, false);
    s->setFlag(binio::FloatIEEE);
    return s;
  }
  void close(binistream* f) const override { delete f; }

 private:
  const std::vector<uint8_t>& data_;
};

}  // namespace

std::optional<std::vector<uint8_t>> NormalizeCmf(const std::vector<uint8_t>& f) {
  if (f.size() < 37 || f[0] != 'C' || f[1] != 'T' || f[2] != 'M' || f[3] != 'F')
    return std::nullopt;
  uint32_t version = Le16(f, 4);
  if (version != 0x0100 && version != 0x0101) return std::nullopt;
  if (version == 0x0101 && f.size() < kHeaderSize) return std::nullopt;
  size_t instruments_at = Le16(f, 6), music_at = Le16(f, 8);
  uint32_t ticks_per_quarter = Le16(f, 10), ticks_per_second = Le16(f, 12);
  size_t instruments = version == 0x0100 ? f[36] : Le16(f, 36);
  uint32_t tempo = version == 0x0100 ? 0 : Le16(f, 38);
  if (ticks_per_second == 0 || music_at >= f.size()) return std::nullopt;
  if (instruments_at > f.size() || instruments > (f.size() - instruments_at) / kInstrumentSize)
    return std::nullopt;
  instruments = std::min(instruments, kMaxInstruments);

  std::vector<uint8_t> out = {'C', 'T', 'M', 'F'};
  Put16(out, 0x0101);
  Put16(out, kHeaderSize);
  Put16(out, static_cast<uint32_t>(kHeaderSize + instruments * kInstrumentSize));
  Put16(out, ticks_per_quarter);
  Put16(out, ticks_per_second);
  Put16(out, 0);  // no title, composer or remarks
  Put16(out, 0);
  Put16(out, 0);
  out.insert(out.end(), f.begin() + 20, f.begin() + 36);  // channels in use
  Put16(out, static_cast<uint32_t>(instruments));
  Put16(out, tempo);
  out.insert(out.end(), f.begin() + static_cast<std::ptrdiff_t>(instruments_at),
             f.begin() + static_cast<std::ptrdiff_t>(instruments_at + instruments * kInstrumentSize));
  for (uint8_t ch = 0; ch < 16; ++ch) {
    out.push_back(0);  // no delay
    out.push_back(static_cast<uint8_t>(0xC0 | ch));
    out.push_back(0);
  }
  if (!CopyEvents(f, music_at, out)) return std::nullopt;
  return out;
}

std::unique_ptr<CmfSong> CmfSong::Load(const std::vector<uint8_t>& normalized, int rate) {
  std::unique_ptr<CmfSong> song(new CmfSong);
  song->rate_ = rate;
  song->opl_ = std::make_unique<CNemuopl>(rate);
  song->player_ = std::make_unique<CcmfPlayer>(song->opl_.get());
  if (!song->player_->load("music.cmf", MemoryFile(normalized))) return nullptr;
  song->Restart();
  return song;
}

CmfSong::~CmfSong() = default;

void CmfSong::Restart() {
  player_->rewind(0);  // resets the chip as well
  framesDue_ = 0;
  madeAll_ = false;
  made_ = 0;
  kept_.Clear();
  at_ = {};
  unread_ = 0;
}

std::string CmfSong::SaveKept() const { return FullyKept() ? kept_.Save() : std::string(); }

bool CmfSong::Adopt(std::string_view bytes, std::shared_ptr<const void> keep) {
  if (made_ != 0 || !kept_.Restore(bytes, std::move(keep))) return false;
  madeAll_ = true;
  made_ = kept_.Frames();  // as if the chip had made them
  at_ = {};
  unread_ = 0;
  return true;
}

std::string CmfSong::KeptFileName(const std::vector<uint8_t>& normalized, int rate) {
  uint64_t h = 1469598103934665603u;  // FNV-1a
  for (uint8_t b : normalized) h = (h ^ b) * 1099511628211u;
  char name[96];
  std::snprintf(name, sizeof name, "song-%016llx-%d-adplug-%s-nuked.samples", static_cast<unsigned long long>(h),
                rate, ADPLUG_VERSION);
  return name;
}

void CmfSong::Rewind() {
  ended_ = false;
  // The chip no longer stands where the kept samples end: only a fresh
  // start makes the same samples again.
  if (!keeping_ || made_ != kept_.Frames()) {
    Restart();
    keeping_ = !tooLong_;
    return;
  }
  at_ = {};
  unread_ = 0;
}

int CmfSong::Render(int32_t* out, int frames, int gain_q16) { return Play(out, frames, gain_q16); }

int CmfSong::Skip(int frames) { return Play(nullptr, frames, 0); }

int CmfSong::Make(int16_t* samples, int frames) {
  for (;;) {
    if (madeAll_) return 0;
    if (framesDue_ >= 1) break;
    // The next tick of the song: its events, then its delay in frames.
    if (!player_->update()) {
      madeAll_ = true;
      return 0;
    }
    float refresh = player_->getrefresh();
    framesDue_ += refresh > 0 ? rate_ / static_cast<double>(refresh) : rate_;
  }
  // In double: a long delay is more frames than an int holds.
  int n = static_cast<int>(std::min<double>(frames, framesDue_));
  if (samples) opl_->update(samples, n);
  framesDue_ -= n;
  made_ += static_cast<uint64_t>(n);
  return n;
}

void CmfSong::CatchUp() {
  if (unread_ == 0) return;
  if (at_.frame + unread_ >= kept_.Frames()) {
    at_ = kept_.End();  // the end's state is known without decoding
  } else {
    while (unread_ > 0) {
      const int n = static_cast<int>(std::min<uint64_t>(unread_, 1 << 20));
      const int read = kept_.Read(at_, nullptr, n);
      if (read <= 0) break;
      unread_ -= static_cast<uint64_t>(read);
    }
  }
  unread_ = 0;
}

int CmfSong::Play(int32_t* out, int frames, int gain_q16) {
  constexpr int kChunk = 512;
  buffer_.resize(2 * kChunk);
  int done = 0;
  while (done < frames && !ended_) {
    const int want = std::min(frames - done, kChunk);
    int n = 0;
    if (keeping_ && at_.frame + unread_ < kept_.Frames()) {
      if (out) {
        CatchUp();
        n = kept_.Read(at_, buffer_.data(), want);
        if (n == 0) {  // never for a restored store, whose counts are checked
          ended_ = true;
          break;
        }
      } else {
        n = static_cast<int>(std::min<uint64_t>(static_cast<uint64_t>(want), kept_.Frames() - at_.frame - unread_));
        unread_ += static_cast<uint64_t>(n);
      }
    } else {
      CatchUp();
      // Unheard frames are not made, so the chip falls behind the song.
      if (!out && !madeAll_) keeping_ = false;
      n = Make(keeping_ || out ? buffer_.data() : nullptr, want);
      if (n == 0) {
        ended_ = true;
        break;
      }
      if (keeping_) {
        kept_.Append(buffer_.data(), n);
        at_ = kept_.End();
        if (kept_.Bytes() > kMaxKeptBytes) {
          keeping_ = false;
          tooLong_ = true;
          kept_.Clear();
        }
      }
    }
    if (out)
      for (int i = 0; i < 2 * n; ++i)
        out[2 * done + i] += static_cast<int32_t>((static_cast<int64_t>(buffer_[i]) * gain_q16) >> 16);
    done += n;
  }
  return done;
}

}  // namespace platform

/*
 * Runs sound sessions on a virtual clock, builds small music and voice files byte by byte, and
 * measures the WAV a session leaves behind. A fresh session puts a back end into the shared
 * platform state; each wait goes through it, moving the clock and drawing the audio up to the same
 * moment. The driver is started after the session exists and shut down before its WAV is read. The
 * fixture class keeps that order for the tests built on it.
 */
#include "tests/platform/support/sound_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>

#include <unistd.h>

#include "platform/backend.h"
#include "platform/sound/sound.h"
#include "platform/state.h"
#include "tests/common/files.h"
#include "tests/common/program.h"

namespace soundtest {
namespace fs = std::filesystem;

// A moment already past leaves the clock where it is, so time never runs back. With no output, or
// one that is not virtual, only the clock moves.
void ClockBackend::WaitUntilMicros(uint64_t t) {
  if (t > now_) now_ = t;
  if (auto* v = dynamic_cast<platform::VirtualAudioOut*>(audio_.get())) v->AdvanceTo(now_);
}

fs::path TestDir() { return tests::ScratchRoot() / "sound"; }

void RemoveTestDir() {
  // The error code keeps remove_all from throwing, so a folder that cannot be removed does not
  // fail the test.
  std::error_code ec;
  fs::remove_all(TestDir(), ec);
}

fs::path FreshSession(const std::string& wav_path) {
  const fs::path dir = tests::ScratchDir();
  fs::create_directories(TestDir());
  tests::StartProgram({.headless = false, .data = dir, .user = dir, .resetLayers = false});
  platform::state().backend =
      std::make_unique<ClockBackend>(platform::MakeVirtualAudioOut(wav_path));
  return dir;
}

void Wait(uint64_t micros) {
  auto& b = *platform::state().backend;
  b.WaitUntilMicros(b.NowMicros() + micros);
}

void WriteFile(const fs::path& p, const std::vector<uint8_t>& bytes) {
  tests::WriteBytes(p, std::string(bytes.begin(), bytes.end()));
}

namespace {
// Low byte first. Higher bits are dropped, so a 32-bit value takes two calls, the second with the
// value shifted by 16.
void Put16(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(static_cast<uint8_t>(x));
  v.push_back(static_cast<uint8_t>(x >> 8));
}
void Put24(std::vector<uint8_t>& v, uint32_t x) {
  Put16(v, x);
  v.push_back(static_cast<uint8_t>(x >> 16));
}
// A MIDI variable-length number: seven bits a byte, highest first, with 0x80 on all but the last.
// It is built from the low end, so the byte made while b is empty is the last one and gets no
// mark: 200 becomes 0x81 0x48. Zero still gives one byte.
void PutDelay(std::vector<uint8_t>& v, uint32_t x) {
  std::vector<uint8_t> b;
  do {
    b.insert(b.begin(), static_cast<uint8_t>((x & 0x7F) | (b.empty() ? 0 : 0x80)));
    x >>= 7;
  } while (x);
  v.insert(v.end(), b.begin(), b.end());
}
}  // namespace

std::vector<uint8_t> MakeCmf(int ticks_per_second, int note_ticks, int note) {
  std::vector<uint8_t> f = {'C', 'T', 'M', 'F'};
  Put16(f, 0x0101);
  // The offsets follow from the fields written here: the header takes 40 bytes and the one
  // instrument 16, so the music starts at 56. A field added or dropped before them changes both.
  Put16(f, 40);                                           // instruments
  Put16(f, 56);                                           // music
  // At tempo 120 two quarter notes pass in a second, so each has half the ticks: 48 for 96 a
  // second.
  Put16(f, static_cast<uint32_t>(ticks_per_second / 2));  // per quarter note
  Put16(f, static_cast<uint32_t>(ticks_per_second));
  Put16(f, 0);
  Put16(f, 0);
  Put16(f, 0);
  for (int ch = 0; ch < 16; ++ch) f.push_back(ch == 0);
  Put16(f, 1);    // one instrument
  Put16(f, 120);  // tempo
  // A plain sine: the modulator silent, the carrier at full level,
  // instant attack, held while the key is down.
  const uint8_t instrument[16] = {0x21, 0x21, 0x3F, 0x00, 0xF0, 0xF0, 0x0F, 0x0F,
                                  0x00, 0x00, 0x00, 0, 0, 0, 0, 0};
  f.insert(f.end(), instrument, instrument + 16);
  // Every event follows its delay: at once channel 0 takes instrument 0, at once the note goes
  // down. The note's length is then the delay before its release in the end bytes, which close
  // with the end-of-track event.
  const uint8_t start[] = {0x00, 0xC0, 0x00, 0x00, 0x90, static_cast<uint8_t>(note), 0x7F};
  f.insert(f.end(), start, start + sizeof start);
  PutDelay(f, static_cast<uint32_t>(note_ticks));
  const uint8_t end[] = {0x80, static_cast<uint8_t>(note), 0x00, 0x00, 0xFF, 0x2F, 0x00};
  f.insert(f.end(), end, end + sizeof end);
  return f;
}

std::vector<uint8_t> MakeVoc(double seconds, double hz, bool sixteen_bit, int rate) {
  const char sig[] = "Creative Voice File\x1A";
  // Copies 20 bytes, leaving out the literal's closing zero; with three 16-bit fields the header
  // is the 26 bytes it states.
  std::vector<uint8_t> f(sig, sig + 20);
  Put16(f, 26);
  Put16(f, 0x010A);
  Put16(f, static_cast<uint16_t>(~0x010A + 0x1234));
  // The time constant holds whole microseconds a sample, so the real rate differs from the one
  // asked: 11025 gives 91 us, constant 165 and 10989 Hz. Length and pitch are reckoned from that
  // rate, or both would be off when played.
  int tc = 256 - static_cast<int>(std::lround(1e6 / rate));
  int actual = sixteen_bit ? rate : 1000000 / (256 - tc);
  auto n = static_cast<size_t>(std::lround(seconds * actual));
  const double pi = std::acos(-1.0);
  if (sixteen_bit) {
    f.push_back(9);
    // The block's size counts the 12 bytes of format fields before the samples; the 8-bit block
    // has 2 such bytes.
    Put24(f, static_cast<uint32_t>(12 + 2 * n));
    Put16(f, static_cast<uint32_t>(rate));
    Put16(f, static_cast<uint32_t>(rate) >> 16);
    f.push_back(16);
    f.push_back(1);
    Put16(f, 4);
    Put16(f, 0);
    Put16(f, 0);
    for (size_t i = 0; i < n; ++i)
      Put16(f, static_cast<uint16_t>(static_cast<int16_t>(
                   std::lround(20000 * std::sin(2 * pi * hz * static_cast<double>(i) / actual)))));
  } else {
    f.push_back(1);
    Put24(f, static_cast<uint32_t>(2 + n));
    f.push_back(static_cast<uint8_t>(tc));
    f.push_back(0);
    for (size_t i = 0; i < n; ++i)
      f.push_back(static_cast<uint8_t>(
          128 + std::lround(80 * std::sin(2 * pi * hz * static_cast<double>(i) / actual))));
  }
  f.push_back(0);
  return f;
}

// The window is cut to what was recorded, and an empty one gives 0. A check for silence therefore
// means something only where the recording reaches.
double Wav::Rms(double from, double to) const {
  auto a = static_cast<size_t>(std::max(0.0, from) * rate);
  auto b = std::min(Frames(), static_cast<size_t>(to * rate));
  if (b <= a) return 0;
  double sum = 0;
  for (size_t i = a; i < b; ++i) {
    double s = samples[i * static_cast<size_t>(channels)];
    sum += s * s;
  }
  return std::sqrt(sum / static_cast<double>(b - a));
}

Wav ReadWav(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::vector<uint8_t> f((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Wav w;
  auto u16 = [&](size_t at) { return static_cast<uint32_t>(f[at] | (f[at + 1] << 8)); };
  auto u32 = [&](size_t at) { return u16(at) | (u16(at + 2) << 16); };
  // The length is tested first, so the header reads stay inside the data. Both stored sizes must
  // match the file exactly; otherwise the result is an empty Wav with rate 0.
  if (f.size() < 44 || std::memcmp(f.data(), "RIFF", 4) || std::memcmp(f.data() + 8, "WAVEfmt ", 8) ||
      std::memcmp(f.data() + 36, "data", 4) || u32(4) != f.size() - 8 || u32(40) != f.size() - 44 ||
      u16(20) != 1)
    return w;
  w.channels = static_cast<int>(u16(22));
  w.rate = static_cast<int>(u32(24));
  w.bits = static_cast<int>(u16(34));
  w.samples.resize((f.size() - 44) / 2);
  std::memcpy(w.samples.data(), f.data() + 44, w.samples.size() * 2);
  return w;
}

void WavSessionTest::Begin(bool card) {
  wav_ = TestDir() / (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".wav");
  dir_ = FreshSession(wav_.string());
  platform::SoundInit(true, card);
}

Wav WavSessionTest::End() {
  platform::SoundShutdown();
  return ReadWav(wav_);
}

// Runs even when a fatal assertion ended the test before End.
void WavSessionTest::TearDown() {
  platform::ResetState();
  RemoveTestDir();
}

}  // namespace soundtest

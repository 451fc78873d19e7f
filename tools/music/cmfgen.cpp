// cmfgen: writes a Creative Music File (FM instruments plus a MIDI-like
// event stream) from a small text score.
//
//   cmfgen SCORE.txt OUT.CMF
//
// Score lines ('#' starts a comment):
//   tempo BPM                    quarter notes a minute (whole ticks a second)
//   quarter TICKS                ticks of a quarter note
//   beats N                      quarter notes a bar, checked at every '|'
//   instrument NAME b0 .. b10    OPL registers in hex: modulator 20 40 60 80 E0,
//                                carrier 20 40 60 80 E0, then C0 (feedback, connection)
//   voice CHANNEL NAME VELOCITY  starts a part on MIDI channel 0..8
//   then notes:  C5/8  F#4/4.  Bb3/2  R/4 (rest)  C4+E4+G4/4 (chord)  '|' bar line
// Durations: 1 whole, 2 half, 4 quarter, 8 eighth, 16 sixteenth; '.' dots it.
// Every part must fill the same number of bars; the song ends after them, so
// it loops without a gap or a jump.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string source;
int line_number = 0;

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "cmfgen: %s:%d: %s\n", source.c_str(), line_number, message.c_str());
  std::exit(1);
}

struct Instrument {
  std::string name;
  uint8_t regs[11];
};

struct Event {
  int tick;
  int order;  // note-offs before note-ons at the same tick
  std::vector<uint8_t> bytes;
};

int NoteNumber(const std::string& name) {
  static const std::map<char, int> base = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
  if (name.empty() || !base.count(name[0])) Fail("bad note " + name);
  int n = base.at(name[0]);
  size_t i = 1;
  while (i < name.size() && (name[i] == '#' || name[i] == 'b')) n += name[i++] == '#' ? 1 : -1;
  if (i >= name.size()) Fail("note without octave: " + name);
  int octave = std::atoi(name.c_str() + i);
  int midi = 12 * (octave + 1) + n;  // C4 = 60
  if (midi < 12 || midi > 119) Fail("note out of range: " + name);
  return midi;
}

void VarLen(std::vector<uint8_t>& out, uint32_t v) {
  uint8_t tmp[5];
  int n = 0;
  tmp[n++] = v & 0x7F;
  while (v >>= 7) tmp[n++] = 0x80 | (v & 0x7F);
  while (n) out.push_back(tmp[--n]);
}

void Put16(std::vector<uint8_t>& out, size_t at, int v) {
  out[at] = static_cast<uint8_t>(v & 255);
  out[at + 1] = static_cast<uint8_t>((v >> 8) & 255);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: cmfgen SCORE.txt OUT.CMF\n");
    return 2;
  }
  source = argv[1];
  std::ifstream in(argv[1]);
  if (!in) Fail("cannot open");

  int tempo = 120, quarter = 24, beats = 4;
  std::vector<Instrument> instruments;
  std::vector<Event> events;
  bool used[16] = {};
  int channel = -1, instrument = 0, velocity = 100, tick = 0, bar_start = 0, bars = 0;
  int song_bars = -1;

  auto end_part = [&] {
    if (channel < 0) return;
    if (tick != bar_start) Fail("part ends inside a bar");
    if (song_bars >= 0 && bars != song_bars) Fail("parts differ in length");
    song_bars = bars;
  };

  for (std::string line; std::getline(in, line);) {
    ++line_number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string w;
    while (words >> w) {
      if (w == "tempo") {
        words >> tempo;
      } else if (w == "quarter") {
        words >> quarter;
      } else if (w == "beats") {
        words >> beats;
      } else if (w == "instrument") {
        Instrument ins;
        words >> ins.name;
        for (uint8_t& r : ins.regs) {
          std::string hex;
          if (!(words >> hex)) Fail("instrument needs 11 register values");
          r = static_cast<uint8_t>(std::stoul(hex, nullptr, 16));
        }
        instruments.push_back(ins);
      } else if (w == "voice") {
        end_part();
        std::string name;
        if (!(words >> channel >> name >> velocity) || channel < 0 || channel > 8) Fail("voice CHANNEL NAME VELOCITY");
        if (used[channel]) Fail("channel used twice");
        auto it = std::find_if(instruments.begin(), instruments.end(), [&](auto& i) { return i.name == name; });
        if (it == instruments.end()) Fail("unknown instrument " + name);
        instrument = static_cast<int>(it - instruments.begin());
        used[channel] = true;
        tick = bar_start = bars = 0;
        events.push_back({0, 0, {static_cast<uint8_t>(0xC0 | channel), static_cast<uint8_t>(instrument)}});
      } else if (w == "|") {
        if (tick - bar_start != beats * quarter) Fail("bar " + std::to_string(bars + 1) + " does not hold " + std::to_string(beats) + " beats");
        bar_start = tick;
        ++bars;
      } else {
        if (channel < 0) Fail("notes before any voice");
        size_t slash = w.find('/');
        if (slash == std::string::npos) Fail("note without duration: " + w);
        std::string dur = w.substr(slash + 1);
        bool dotted = !dur.empty() && dur.back() == '.';
        if (dotted) dur.pop_back();
        int d = std::atoi(dur.c_str());
        if (d != 1 && d != 2 && d != 4 && d != 8 && d != 16) Fail("bad duration " + w);
        int length = quarter * 4 / d;
        if (dotted) length += length / 2;
        std::string notes = w.substr(0, slash);
        if (notes != "R") {
          std::istringstream chord(notes);
          for (std::string n; std::getline(chord, n, '+');) {
            auto key = static_cast<uint8_t>(NoteNumber(n));
            events.push_back({tick, 1, {static_cast<uint8_t>(0x90 | channel), key, static_cast<uint8_t>(velocity)}});
            events.push_back({tick + length, 0, {static_cast<uint8_t>(0x80 | channel), key, 0}});
          }
        }
        tick += length;
      }
    }
  }
  end_part();
  if (song_bars <= 0) Fail("no music");
  if (instruments.empty() || instruments.size() > 128) Fail("needs 1..128 instruments");
  if ((tempo * quarter) % 60) Fail("tempo x quarter must make whole ticks a second");
  const int ticks_per_second = tempo * quarter / 60;
  const int song_end = song_bars * beats * quarter;

  std::stable_sort(events.begin(), events.end(),
                   [](const Event& a, const Event& b) { return a.tick != b.tick ? a.tick < b.tick : a.order < b.order; });

  std::vector<uint8_t> out(0x28, 0);
  std::copy_n("CTMF", 4, out.begin());
  Put16(out, 0x04, 0x0101);
  Put16(out, 0x06, 0x28);
  Put16(out, 0x08, 0x28 + 16 * static_cast<int>(instruments.size()));
  Put16(out, 0x0A, quarter);
  Put16(out, 0x0C, ticks_per_second);
  for (int c = 0; c < 16; ++c) out[0x14 + c] = used[c] ? 1 : 0;
  Put16(out, 0x24, static_cast<int>(instruments.size()));
  Put16(out, 0x26, tempo);
  for (const Instrument& ins : instruments) {
    // Stored as modulator/carrier pairs: 20, 40, 60, 80, E0, then C0 and padding.
    const uint8_t* r = ins.regs;
    uint8_t block[16] = {r[0], r[5], r[1], r[6], r[2], r[7], r[3], r[8], r[4], r[9], r[10], 0, 0, 0, 0, 0};
    out.insert(out.end(), block, block + 16);
  }
  int now = 0;
  for (const Event& e : events) {
    VarLen(out, static_cast<uint32_t>(e.tick - now));
    now = e.tick;
    out.insert(out.end(), e.bytes.begin(), e.bytes.end());
  }
  VarLen(out, static_cast<uint32_t>(song_end - now));
  out.insert(out.end(), {0xFF, 0x2F, 0x00});

  std::ofstream f(argv[2], std::ios::binary);
  f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  if (!f) Fail(std::string("cannot write ") + argv[2]);
  std::fprintf(stderr, "cmfgen: %d bars, %.1f s, %zu instruments\n", song_bars,
               static_cast<double>(song_end) / ticks_per_second, instruments.size());
  return 0;
}

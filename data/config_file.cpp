/*
 * Moves the game's settings between CONFIG.DAT, an array of numbers in file order and the Config
 * struct in the shared state. Loading picks the user's or the shipped file, brings three numbers
 * into range and only then replaces the shared settings. Saving goes the other way, under the user
 * directory's lock. CopyShippedFiles fills a new user directory and belongs before LoadConfig,
 * which treats a user file it cannot read as damaged.
 */
#include "data/config_file.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "data/text_file.h"
#include "platform/files/atomic_file.h"
#include "platform/files/user_lock.h"
#include "platform/platform.h"
#include "platform/state.h"

namespace data {

// Must stay the mirror of ConfigFromValues: a setting added to one and not the other is lost on a
// save or a load. Slots that nothing fills are written as 0.
std::array<int32_t, kConfigValues + 1> ConfigValues(const Config& c) {
  std::array<int32_t, kConfigValues + 1> v{};
  for (int i = slot::kFirstFlag; i <= slot::kLastFlag; ++i) v[i] = c.flags[i];
  v[slot::kJokers] = c.jokersAtStart;
  v[slot::kMoney] = c.moneyAtStart;
  v[slot::kFailureLimit] = c.failureLimit;
  v[slot::kOrigin] = c.origin;
  v[slot::kPort] = c.portChoice;
  v[slot::kInterrupt] = c.interruptChoice;
  v[slot::kDma] = c.dmaChoice;
  v[slot::kMusic] = c.musicFlag;
  v[slot::kEffects] = c.effectsFlag;
  return v;
}

Config ConfigFromValues(const std::array<int32_t, kConfigValues + 1>& v) {
  Config c;
  // Narrows without a check, so values have to fit 16 bits already; money is the one taken over at
  // its full 32 bits.
  auto w = [](int32_t x) { return static_cast<int16_t>(x); };
  for (int i = slot::kFirstFlag; i <= slot::kLastFlag; ++i) c.flags[i] = w(v[i]);
  c.jokersAtStart = w(v[slot::kJokers]);
  c.moneyAtStart = v[slot::kMoney];
  c.failureLimit = w(v[slot::kFailureLimit]);
  c.origin = w(v[slot::kOrigin]);
  c.portChoice = w(v[slot::kPort]);
  c.interruptChoice = w(v[slot::kInterrupt]);
  c.dmaChoice = w(v[slot::kDma]);
  c.musicFlag = w(v[slot::kMusic]);
  c.effectsFlag = w(v[slot::kEffects]);
  return c;
}

Config ReadConfig(const std::string& path) {
  TextInput in = OpenTextInput(path, kSmallFileLimit);
  return ParseConfig(in);
}

// Stops after value kConfigValues and does not look at what follows. CopyShippedFiles also calls
// it just for its errors and drops the result.
Config ParseConfig(TextInput& in) {
  std::array<int32_t, kConfigValues + 1> v{};
  for (int i = 1; i <= kConfigValues; ++i) v[i] = InputNumber(in, "value " + std::to_string(i));
  return ConfigFromValues(v);
}

void WriteConfig(const std::string& path, const Config& c) {
  auto v = ConfigValues(c);
  std::string out;
  for (int i = 1; i <= kConfigValues; ++i) {
    // The file's text is built in full before it is written, so a value such as 40000 ends here
    // with the old file still untouched.
    if (v[i] < INT16_MIN || v[i] > INT16_MAX)
      platform::Fatal("Overflow: " + FileLabel(path) + " value " + std::to_string(i) +
                      " out of range -32768..32767");
    out += IntegerLine(v[i]);
  }
  WriteFileAtomic(path, out);
}

// Compares against a copy taken beforehand: 12 jokers become 9 and the result is true, while 9
// stay 9 and it is false. The other settings are not looked at.
bool ClampToOptions(Config& c) {
  const Config was = c;
  c.jokersAtStart = std::clamp<int16_t>(c.jokersAtStart, 0, kMostJokers);
  c.moneyAtStart = std::clamp<int32_t>(c.moneyAtStart, 0, kMostMoney);
  c.failureLimit = std::clamp<int16_t>(c.failureLimit, 0, kMostFailures);
  return c.jokersAtStart != was.jokersAtStart || c.moneyAtStart != was.moneyAtStart ||
         c.failureLimit != was.failureLimit;
}

void LoadConfig() {
  const std::string own = platform::UserFile("CONFIG.DAT");
  const std::string shipped = platform::DataFile("CONFIG.DAT");
  Config c;
  // Cleared first, so a mark left by an earlier load does not outlive a good one.
  state().configDamaged = false;
  if (own.empty()) {
    c = ReadConfig(shipped);  // no user directory: the shipped settings, in memory
  } else {
    try {
      c = ReadConfig(own);
    } catch (const platform::FatalError& e) {
      // The user's own file is damaged: play with the shipped settings and
      // leave the file as it is until the options screen saves new ones.
      if (own == shipped) throw;
      // If this read fails too, its error leaves the function, and the shared settings keep their
      // earlier values.
      c = ReadConfig(shipped);
      std::cerr << e.message << " (the shipped settings are used)\n";
      state().configDamaged = true;
    }
  }
  // ClampToOptions has to stand on the left: it changes c, and the other way round a second load
  // would skip it once the note had been printed. The flag silences only the message.
  if (ClampToOptions(c) && !state().configClampNoted) {
    std::cerr << "CONFIG.DAT holds values outside the options' ranges (jokers 0.." << kMostJokers << ", money 0.."
              << kMostMoney << ", failure limit 0.." << kMostFailures << "): they are played within them\n";
    state().configClampNoted = true;
  }
  state().config = c;
}

void SaveConfig() {
  const std::string own = platform::UserFile("CONFIG.DAT");
  if (own.empty()) platform::Fatal("Path/File access error: CONFIG.DAT (there is no user directory)");
  // Held until the function returns, so it covers the write as well. The settings are written as
  // they stand, without a clamp.
  platform::UserDirLock lock;
  if (!lock.Taken()) platform::Fatal("Path/File access error: CONFIG.DAT is not saved without the lock");
  WriteConfig(own, state().config);
}

void CopyShippedFiles() {
  if (!platform::HasUserDir()) return;
  std::error_code ec;
  auto missing = [&](const char* name) {
    // symlink_status does not follow links, so a link whose target is gone counts as present and
    // is left alone. A file the data directory lacks is not reported missing either, as there is
    // nothing to copy.
    return !std::filesystem::exists(std::filesystem::symlink_status(platform::UserFile(name), ec)) &&
           FileExists(platform::DataFile(name));
  };
  if (!missing("CONFIG.DAT") && !missing("RECORDS.DAT")) return;  // the usual run: no lock to take
  // Under the lock, and never over a file: another copy starting at the
  // same moment may have copied it already, or saved its own since.
  platform::UserDirLock lock;
  // Gives up quietly; the files are still missing at the next start, which tries again.
  if (!lock.Taken()) return;
  for (const char* name : {"CONFIG.DAT", "RECORDS.DAT"}) {
    const std::string own = platform::UserFile(name), shipped = platform::DataFile(name);
    // Asked again because the first answer was obtained before the lock was taken.
    if (!missing(name)) continue;
    // Read as the game reads it first: a damaged shipped CONFIG.DAT ends the
    // program here, and is never copied to stand for the user's own.
    std::string bytes;
    // The two files differ in what a failure means: an error in CONFIG.DAT leaves this function,
    // while a RECORDS.DAT that cannot be read is passed over. The contents of RECORDS.DAT are not
    // parsed here.
    if (std::string(name) == "CONFIG.DAT") {
      bytes = ReadWholeFile(shipped, kSmallFileLimit);
      // Parses the very bytes that are written below, so what was checked is what gets copied.
      TextInput in = TextInputFrom(name, bytes);
      ParseConfig(in);
    } else {
      if (::access(shipped.c_str(), R_OK) != 0) continue;  // unreadable: nothing to copy
      try {
        bytes = ReadWholeFile(shipped, kSmallFileLimit);
      } catch (const platform::FatalError&) {
        continue;
      }
    }
    std::string why;
    // Finding a file there is the expected outcome of a race and is not reported; the text
    // compared must match the one WriteFileAtomic gives. After another failure the loop still goes
    // on to the next file.
    if (!platform::WriteFileAtomic(own, bytes, &why, platform::Durability::kSynced, /*replace=*/false) &&
        why != "is there already")
      std::cerr << "Path/File access error: " << name << " cannot be written in " << platform::state().userDir << "\n";
  }
}

}  // namespace data

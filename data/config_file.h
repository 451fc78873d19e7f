// CONFIG.DAT: 24 integers, one per line as the program prints them; read
// with list input, so blanks, commas and line ends all separate values.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "data/state.h"

namespace data {

// The 24 values in file order (element 0 unused) and back.
std::array<int32_t, kConfigValues + 1> ConfigValues(const Config& c);
Config ConfigFromValues(const std::array<int32_t, kConfigValues + 1>& v);

// Reads the 24 values as they are; no value is compared with its range.
// "File not found: CONFIG.DAT", "Input past end of file: CONFIG.DAT",
// "Overflow: CONFIG.DAT value 17 out of range -32768..32767".
Config ReadConfig(const std::string& path);
struct TextInput;
Config ParseConfig(TextInput& in);
// Replaces the file atomically; every value must fit 16 bits.
void WriteConfig(const std::string& path, const Config& c);

// The ranges the options screen offers for the numbers it sets.
constexpr int16_t kMostJokers = 9;
constexpr int32_t kMostMoney = 1000;
constexpr int16_t kMostFailures = 99;
// Brings jokers, money and failure limit within those ranges; true when
// one of them was outside.
bool ClampToOptions(Config& c);

// CONFIG.DAT of the user directory, into and from the shared values. When
// the user's file cannot be read the shipped CONFIG.DAT of the data
// directory is read instead, with a note on standard error (and
// data::state().configDamaged set, for the screen to tell); without a user
// directory the shipped one is read. Values outside the options' ranges
// (a hand-edited file) are brought within them, noted once a run.
void LoadConfig();
// "Path/File access error: CONFIG.DAT ..." when it cannot be saved.
void SaveConfig();

// A first run's user directory gets the shipped CONFIG.DAT and RECORDS.DAT,
// each only once it has been read: a damaged shipped CONFIG.DAT ends the
// program with its fatal error and is not copied. A copy that cannot be
// written is noted on standard error.
void CopyShippedFiles();

}  // namespace data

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

// CONFIG.DAT of the user directory, into and from the shared values. When
// the user's file cannot be read the shipped CONFIG.DAT of the data
// directory is read instead, with a note on standard error.
void LoadConfig();
void SaveConfig();

}  // namespace data

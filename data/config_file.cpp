#include "data/config_file.h"

#include <iostream>

#include "data/text_file.h"
#include "platform/platform.h"

namespace data {

std::array<int32_t, kConfigValues + 1> ConfigValues(const Config& c) {
  std::array<int32_t, kConfigValues + 1> v{};
  for (int i = 1; i <= 15; ++i) v[i] = c.flags[i];
  v[16] = c.jokersAtStart;
  v[17] = c.moneyAtStart;
  v[18] = c.failureLimit;
  v[19] = c.origin;
  v[20] = c.portChoice;
  v[21] = c.interruptChoice;
  v[22] = c.dmaChoice;
  v[23] = c.musicFlag;
  v[24] = c.effectsFlag;
  return v;
}

Config ConfigFromValues(const std::array<int32_t, kConfigValues + 1>& v) {
  Config c;
  auto w = [](int32_t x) { return static_cast<int16_t>(x); };
  for (int i = 1; i <= 15; ++i) c.flags[i] = w(v[i]);
  c.jokersAtStart = w(v[16]);
  c.moneyAtStart = v[17];
  c.failureLimit = w(v[18]);
  c.origin = w(v[19]);
  c.portChoice = w(v[20]);
  c.interruptChoice = w(v[21]);
  c.dmaChoice = w(v[22]);
  c.musicFlag = w(v[23]);
  c.effectsFlag = w(v[24]);
  return c;
}

Config ReadConfig(const std::string& path) {
  TextInput in = OpenTextInput(path);
  return ParseConfig(in);
}

Config ParseConfig(TextInput& in) {
  std::array<int32_t, kConfigValues + 1> v{};
  for (int i = 1; i <= kConfigValues; ++i) v[i] = InputNumber(in, "value " + std::to_string(i));
  return ConfigFromValues(v);
}

void WriteConfig(const std::string& path, const Config& c) {
  auto v = ConfigValues(c);
  std::string out;
  for (int i = 1; i <= kConfigValues; ++i) {
    if (v[i] < INT16_MIN || v[i] > INT16_MAX)
      platform::Fatal("Overflow: " + FileLabel(path) + " value " + std::to_string(i) +
                      " out of range -32768..32767");
    out += IntegerLine(v[i]);
  }
  WriteFileAtomic(path, out);
}

void LoadConfig() {
  const std::string own = platform::UserFile("CONFIG.DAT");
  const std::string shipped = platform::DataFile("CONFIG.DAT");
  try {
    state().config = ReadConfig(own);
  } catch (const platform::FatalError& e) {
    // The user's own file is damaged: play with the shipped settings and
    // leave the file as it is until the options screen saves new ones.
    if (own == shipped) throw;
    state().config = ReadConfig(shipped);
    std::cerr << e.message << " (the shipped settings are used)\n";
  }
}

void SaveConfig() { WriteConfig(platform::UserFile("CONFIG.DAT"), state().config); }

}  // namespace data

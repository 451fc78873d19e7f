// Small fixtures of the travel tests: a scratch data directory with its own
// aeroplane bundle, a clean graphics screen and helpers to read it.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/kit/kit.h"
#include "platform/platform.h"

namespace travel_test {

// Every plane picture k is 17 x 17 pixels: an arrow-less cross of colour
// 200 + k with a border of key colour; pixel (8, 8) is its centre.
platform::Image PlanePicture(int k);
// Whether pixel (x, y) of the 17 x 17 plane picture is opaque.
bool PlaneOpaque(int x, int y);

int Pixel(int x, int y);
// A background that uses neither the trail colour 15 nor the key 255.
void PaintPattern();

class TravelTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::filesystem::path dir_;
};

}  // namespace travel_test

namespace travel_test {

using Frame = std::array<uint8_t, platform::kWidth * platform::kHeight>;

// The program's own files from assets/: the country index, the panel
// palette (loaded into the display), the font, and the world map drawn at
// row 61 as the turn screen shows it.
void LoadWorld();
// A fresh program driven by the headless back end playing the script text
// (written to dir/script.txt); the display is in graphics mode.
void StartReplay(const std::filesystem::path& dir, const std::string& script);
// A PNG shot of a replay as palette indices.
Frame ReadShot(const std::filesystem::path& png);
// Compares the frame, seen in the panel palette, with
// tests/golden/travel/NAME.png (tests::ExpectGolden).
void ExpectGolden(const std::string& name, const Frame& frame);
// Sound requests since the log was last cleared, without status polls.
std::vector<std::string> SoundRequests();

}  // namespace travel_test

// Small fixtures of the travel tests: a scratch data directory with its own
// aeroplane bundle, a clean graphics screen and helpers to read it.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/kit.h"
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

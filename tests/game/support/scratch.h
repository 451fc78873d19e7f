// A scratch data directory for the game tests, with a small country
// database whose facts are easy to tell apart.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/country_database.h"

namespace gametest {

// Country d's facts: area "d00", capital "CAPd", and so on, all different,
// except religion (7): "ISLAM" everywhere but "BUDISMO" in 10 and
// "HINDUISMO" in 20; and government (5): "REPUBLICA" everywhere but
// "MONARQUIA" in 30.
std::vector<data::CountryFacts> SmallDatabase();

// A fresh directory per test as data and user directory, with the layers'
// states reset.
class ScratchTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  void WriteDatabase(const std::vector<data::CountryFacts>& records) const;

  std::filesystem::path dir_;
};

}  // namespace gametest

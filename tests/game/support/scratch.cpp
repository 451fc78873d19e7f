#include "tests/game/support/scratch.h"

#include "data/state.h"
#include "game/state.h"
#include "platform/platform.h"
#include "platform/state.h"
#include "quiz/state.h"

namespace gametest {

std::vector<data::CountryFacts> SmallDatabase() {
  std::vector<data::CountryFacts> db(data::kCountries);
  for (int d = 1; d <= data::kCountries; ++d) {
    data::CountryFacts& f = db[d - 1];
    const std::string n = std::to_string(d);
    f[1] = n + "00";
    f[2] = "CAP" + n;
    f[3] = n;
    f[4] = n + ".5";
    f[5] = d == 30 ? "MONARQUIA" : "REPUBLICA";
    f[6] = "ETNIA" + n;
    f[7] = d == 10 ? "BUDISMO" : d == 20 ? "HINDUISMO" : "ISLAM";
    f[8] = "IMPORT" + n;
    f[9] = "EXPORT" + n;
    f[10] = "AGRO" + n;
  }
  return db;
}

void ScratchTest::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  dir_ = std::filesystem::path(TROTAMAPA_BINARY_DIR) / "test_files" /
         (std::string(info->test_suite_name()) + "." + info->name());
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
  platform::ResetState();
  data::ResetState();
  quiz::ResetState();
  game::ResetState();
  platform::state().dataDir = dir_.string();
  platform::state().userDir = dir_.string();
}

void ScratchTest::TearDown() {
  platform::ResetState();
  data::ResetState();
  quiz::ResetState();
  game::ResetState();
  if (!HasFailure()) std::filesystem::remove_all(dir_);
}

void ScratchTest::WriteDatabase(const std::vector<data::CountryFacts>& records) const {
  data::WriteCountryDatabase(Path("PAISES.DBF"), records);
}

}  // namespace gametest

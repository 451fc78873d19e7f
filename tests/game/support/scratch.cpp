/*
 * Builds a small made-up country database and gives each test its own directory to hold it. SetUp
 * writes no database, so a test that needs one passes records, such as SmallDatabase's, to
 * WriteDatabase before loading them.
 */
#include "tests/game/support/scratch.h"

#include "data/state.h"
#include "game/state.h"
#include "platform/platform.h"
#include "platform/state.h"
#include "quiz/state.h"
#include "tests/common/program.h"

namespace gametest {

std::vector<data::CountryFacts> SmallDatabase() {
  std::vector<data::CountryFacts> db(data::kCountries);
  for (int d = 1; d <= data::kCountries; ++d) {
    // Records count from 0 but facts from 1: country 7 is db[6], with f[1] "700" and f[4] "7.5".
    data::CountryFacts& f = db[d - 1];
    const std::string n = std::to_string(d);
    f[1] = n + "00";
    f[2] = "CAP" + n;
    f[3] = n;
    f[4] = n + ".5";
    f[5] = d == 30 ? "MONARQUIA" : "REPUBLICA";
    f[6] = "ETNIA" + n;
    f[7] = d == 10 ? "BUDISMO" : d == 20 ? "HINDUISMO"
                                         : "ISLAM";
    f[8] = "IMPORT" + n;
    f[9] = "EXPORT" + n;
    f[10] = "AGRO" + n;
  }
  return db;
}

void ScratchTest::SetUp() {
  dir_ = tests::ScratchDir();
  tests::StartProgram({.headless = false, .data = dir_, .user = dir_});
}

void ScratchTest::TearDown() { tests::EndProgram(); }

void ScratchTest::WriteDatabase(const std::vector<data::CountryFacts>& records) const {
  data::WriteCountryDatabase(Path("PAISES.DBF"), records);
}

}  // namespace gametest

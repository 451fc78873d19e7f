// NOMBRES.TXT: the names questions say, read and checked at start-up; and
// every question about every shipped country fits the panel.
#include "data/country_names.h"

#include <gtest/gtest.h>

#include "data/categories.h"
#include "tests/common/files.h"
#include "tests/data/support/files.h"

namespace {

using testdata::FatalMessage;

class CountryNamesFile : public testdata::FilesTest {};

// Gives each country from 1 to kCountries its own pair of forms, so country 7 has "País 7" and "de
// País 7". Countries 2 and 3 are then overwritten with names that take an article. In each pair
// the de form has to agree with the full name, or LoadCountryNames would refuse the text made from
// it. Entry 0 is left unset, as no country has that number.
data::CountryNames Sample() {
  data::CountryNames names;
  for (int k = 1; k <= data::kCountries; ++k) names[k] = {"Pa\xA1s " + std::to_string(k), "de Pa\xA1s " + std::to_string(k)};
  names[2] = {"Per\xA3", "del Per\xA3"};
  names[3] = {"Pa\xA1ses Bajos", "de los Pa\xA1ses Bajos"};
  return names;
}

TEST_F(CountryNamesFile, ReadsWhatIsWrittenAndADamagedFileIsFatalNamingIt) {
  // This has to come before the first Write, while the file is still absent.
  EXPECT_EQ(FatalMessage([] { data::LoadCountryNames(); }), "File not found: NOMBRES.TXT");
  const std::string good = data::CountryNamesText(Sample());
  Write("NOMBRES.TXT", good);
  data::LoadCountryNames();
  EXPECT_EQ(data::CountryNameOf(2).of, "del Per\xA3");
  EXPECT_EQ(data::CountryNameOf(3).full, "Pa\xA1ses Bajos");
  // Number 0 is no country and has no record in the file, yet asking for it gives a general
  // wording instead of failing.
  EXPECT_EQ(data::CountryNameOf(0).of, "del pa\xA1s");
  struct Case {
    const char* what;
    std::string bytes;
    const char* message;
  };
  // Record 2 exactly as CountryNamesText writes it, with both fields quoted. The cases below find
  // it by this text, and if the quoting changed, replace would throw on the failed search.
  const std::string second = "\"Per\xA3\",\"del Per\xA3\"";
  const Case cases[] = {
      {"cut short", good.substr(0, good.size() / 2), "Input past end of file: NOMBRES.TXT"},
      {"a de form of another name", [&] { std::string b = good; b.replace(b.find(second), second.size(), "\"Per\xA3\",\"de Chile\""); return b; }(),
       "Illegal function call: NOMBRES.TXT record 2"},
      {"an article the name lacks", [&] { std::string b = good; b.replace(b.find(second), second.size(), "\"Per\xA3\",\"del el Per\xA3\""); return b; }(),
       "Illegal function call: NOMBRES.TXT record 2"},
      {"an empty name", [&] { std::string b = good; b.replace(b.find(second), second.size(), "\"\",\"de \""); return b; }(),
       "Illegal function call: NOMBRES.TXT record 2"},
  };
  for (const Case& c : cases) {
    Write("NOMBRES.TXT", c.bytes);
    // Only as much of the message as the case gives is compared, so the loader may add detail
    // after the record number.
    EXPECT_EQ(FatalMessage([] { data::LoadCountryNames(); }).substr(0, std::string(c.message).size()), c.message) << c.what;
  }
}

// "del" hides the article "el", so it has to come back as "en el", while "de" alone becomes "en"
// and a plural article is kept. The capital in "de El Salvador" belongs to the name and stays as
// it is.
TEST(CountryNames, InFormTakesTheArticleOutOfTheContraction) {
  EXPECT_EQ(data::InForm("del Per\xA3"), "en el Per\xA3");
  EXPECT_EQ(data::InForm("de Kenia"), "en Kenia");
  EXPECT_EQ(data::InForm("de los Pa\xA1ses Bajos"), "en los Pa\xA1ses Bajos");
  EXPECT_EQ(data::InForm("de El Salvador"), "en El Salvador");
}

// Every question about each of the 187 shipped countries stands in three
// lines of the panel with the country's whole name, never the list's
// abbreviation.
TEST(ShippedNames, EveryQuestionAboutEveryCountryFitsThePanel) {
  const data::CountryNames names = data::ReadCountryNames((tests::AssetsDir() / "NOMBRES.TXT").string());
  // QuestionLines is given only a category and a country number, so the names are put into the
  // shared state by hand and marked as loaded.
  data::state().names = names;
  data::state().namesLoaded = true;
  for (int k = 1; k <= data::kCountries; ++k) {
    EXPECT_EQ(names[k].full.find('.'), std::string::npos) << names[k].full;
    for (const data::Category& c : data::Categories()) {
      const std::vector<std::string> lines = data::QuestionLines(c, k);
      std::string joined;
      for (const std::string& l : lines) {
        EXPECT_LE(l.size(), static_cast<size_t>(data::kQuestionColumns)) << l;
        // The lines are joined again with single blanks, so that a name broken over two lines,
        // such as "Países" and "Bajos", is still found whole.
        joined += (joined.empty() ? "" : " ") + l;
      }
      EXPECT_LE(lines.size(), static_cast<size_t>(data::kQuestionRows)) << joined;
      // Only a question with a brace in its text has a place for the country, so the others are
      // not searched for the name.
      if (platform::Text(c.question).find('{') != std::string::npos)
        EXPECT_NE(joined.find(names[k].full), std::string::npos) << joined;
    }
  }
  // The literal is split after \xA8 because the C that follows is a hexadecimal digit and would be
  // taken into the escape.
  EXPECT_EQ(data::QuestionLines(data::kShippedCategories[1], 136), (std::vector<std::string>{"\xA8"
                                                                                             "Cu\xA0l es la capital del",
                                                                                             "Per\xA3?"}));
}

}  // namespace

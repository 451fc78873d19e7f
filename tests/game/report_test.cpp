// "Guardar informe" on a participant's answers: the text and CSV files a
// teacher opens, read back as a spreadsheet would read them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/report_file.h"
#include "game/state.h"
#include "platform/files/cp850.h"
#include "tests/common/script.h"
#include "tests/game/support/replay.h"
#include "toolkit/frames.h"

namespace {

namespace fs = std::filesystem;
using gametest::ReplayTest;

std::string Key(const std::string& name, int wait = 60) { return tests::Key(name, wait); }
std::string Click(const std::string& where, int wait = 60) { return tests::Click(where, wait); }

// A CSV text read as a spreadsheet does: quoted fields with doubled quotes,
// rows ended by CR LF.
std::vector<std::vector<std::string>> ParseCsv(const std::string& csv) {
  std::vector<std::vector<std::string>> rows(1);
  std::string field;
  bool quoted = false, fieldStarted = false;
  for (size_t i = 0; i < csv.size(); ++i) {
    const char c = csv[i];
    if (quoted) {
      if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"' && !fieldStarted) {
      quoted = fieldStarted = true;
    } else if (c == ',') {
      rows.back().push_back(field);
      field.clear();
      fieldStarted = false;
    } else if (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') {
      rows.back().push_back(field);
      field.clear();
      fieldStarted = false;
      rows.emplace_back();
      ++i;
    } else {
      field += c;
      fieldStarted = true;
    }
  }
  if (rows.back().empty()) rows.pop_back();
  return rows;
}

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Report, CsvFieldsCannotBecomeFormulasAndSurviveCommasAndQuotes) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"ANA", "ANA"},
      {"", ""},
      {"=1+2", "'=1+2"},
      {"+34", "'+34"},
      {"-5", "'-5"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\tX", "'\tX"},
      {"\rX", "\"'\rX\""},
      {"Bonn, Berlín", "\"Bonn, Berlín\""},
      {"el \"sí\"", "\"el \"\"sí\"\"\""},
      {"=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
      {"a\nb", "\"a\nb\""},
      {"1-2", "1-2"},
  };
  for (const auto& c : cases) EXPECT_EQ(game::CsvField(c.in), c.out) << c.in;
}

// ANA plays five questions, two missed and a joker, then saves her report
// from her answers: the message says where; the two files hold the
// journey. The same report of a participant with an awkward name and
// answers reads back field for field.
TEST_F(ReplayTest, GuardarInformeWritesATextAndASpreadsheetSafeCsv) {
  data::Config config = gametest::PlainConfig();
  config.failureLimit = 2;
  const auto plan = gametest::PlanQuestions(5, config, 1, "rwrjw");
  ASSERT_EQ(plan.size(), 5u);
  std::string script = "wait 100\n" + Key("F1", 20) + "text ANA\n" + Key("Enter", 30) + Click("continue", 150) +
                       Click("continue", 200) + Click("questions", 100);
  for (const auto& q : plan) script += gametest::AnswerOk(q);
  script += "wait 60\n" + Key("Esc") + Key("Esc", 100) + "wait 100\n" + "shot report_button.png\n" +
            Click("review-save", 100) + "shot saved.png\n" + Key("Esc", 60) + "shot after.png\n" +
            Key("Esc", 100) + Key("Enter", 100);
  EXPECT_TRUE(Play(script, 5, config));
  ExpectGolden("report_button");
  // The message names the folder (the test's own, so no golden): its
  // window stands over the list, and once closed the list is as it was.
  const auto before = Shot("report_button.png"), saved = Shot("saved.png");
  EXPECT_EQ(saved.pixels[static_cast<size_t>(65 * 320 + 160)], 152) << "the message's title bar";
  EXPECT_NE(before.pixels, saved.pixels);
  EXPECT_EQ(before.pixels, Shot("after.png").pixels);

  std::vector<fs::path> texts, csvs;
  for (const auto& e : fs::directory_iterator(dir_)) {
    const std::string name = e.path().filename().string();
    if (name.rfind("informe-ANA-", 0) != 0) continue;
    (e.path().extension() == ".txt" ? texts : csvs).push_back(e.path());
  }
  ASSERT_EQ(texts.size(), 1u);
  ASSERT_EQ(csvs.size(), 1u);
  EXPECT_EQ(texts[0].stem(), csvs[0].stem());
  EXPECT_EQ(texts[0].filename().string().size(), std::string("informe-ANA-20270102-010203.txt").size());

  const game::Participant& ana = game::state().participants[1];
  const std::string text = ReadAll(texts[0]);
  EXPECT_EQ(text.rfind("Informe de Trotamapa: ANA\nFecha: ", 0), 0u) << text;
  EXPECT_NE(text.find("En total: 2 aciertos de 5 preguntas"), std::string::npos) << text;
  // Each missed question (two wrong, one joker) with its right answer.
  size_t missedAt = text.find("Preguntas falladas:");
  ASSERT_NE(missedAt, std::string::npos);
  int missed = 0;
  for (const quiz::AskedQuestion& q : ana.log) {
    if (q.outcome == quiz::Outcome::kRight) continue;
    ++missed;
    const std::string right =
        "Respuesta correcta: " + platform::Cp850ToUtf8(toolkit::Trim(q.RightAnswer())) + "\n";
    EXPECT_NE(text.find(right, missedAt), std::string::npos) << right;
  }
  EXPECT_EQ(missed, 3);
  EXPECT_NE(text.find("Tu respuesta: (comodín)"), std::string::npos) << "UTF-8, not code page 850";

  const auto rows = ParseCsv(ReadAll(csvs[0]));
  ASSERT_EQ(rows.size(), 6u) << "a header and a row per question";
  EXPECT_EQ(rows[0][0], "nombre");
  EXPECT_EQ(rows[0][4], "país");
  // The countries in play and the class code come last, so a sheet made
  // for the first nine columns still reads them; no code leaves it empty.
  ASSERT_EQ(rows[0].size(), 11u);
  EXPECT_EQ(rows[0][8], "resultado");
  EXPECT_EQ(rows[0][9], "países");
  EXPECT_EQ(rows[0][10], "código de clase");
  EXPECT_NE(text.find("\nPaíses: América, África, Asia, Europa, Oceanía\nCódigo de clase: ninguno\n\n"), std::string::npos)
      << text;
  for (size_t i = 1; i < rows.size(); ++i) {
    ASSERT_EQ(rows[i].size(), rows[0].size()) << i;
    EXPECT_EQ(rows[i][0], "ANA");
    EXPECT_EQ(rows[i][3], std::to_string(i));
    const char expected = plan[i - 1].outcome;
    EXPECT_EQ(rows[i][8], expected == 'r' ? "acierto" : expected == 'j' ? "comodín"
                                                                        : "fallo")
        << i;
    EXPECT_EQ(rows[i][9], "América, África, Asia, Europa, Oceanía");
    EXPECT_EQ(rows[i][10], "");
  }

  // A name and answers a spreadsheet could misread.
  game::Participant odd = ana;
  odd.name = platform::Utf8ToCp850("=ÑA,\"B");
  odd.log[0].answers[static_cast<size_t>(odd.log[0].rightPosition)] = platform::Utf8ToCp850("Bonn, \"Alemania\"");
  odd.log[1].answers[static_cast<size_t>(odd.log[1].chosenPosition)] = platform::Utf8ToCp850("+Ácido\nbásico");
  std::tm when{};
  when.tm_year = 2027 - 1900;
  when.tm_mon = 0;
  when.tm_mday = 2;
  when.tm_hour = 1;
  when.tm_min = 2;
  when.tm_sec = 3;
  const game::Report r = game::MakeReport(odd, when);
  EXPECT_EQ(r.base, "informe-_ÑA__B-20270102-010203");
  const auto back = ParseCsv(r.csv);
  ASSERT_EQ(back.size(), 6u);
  EXPECT_EQ(back[1][0], "'=ÑA,\"B");
  EXPECT_EQ(back[1][1], "02/01/2027");
  EXPECT_EQ(back[1][2], "01:02:03");
  EXPECT_EQ(back[1][7], "Bonn, \"Alemania\"");
  EXPECT_EQ(back[2][6], "'+Ácido\nbásico");
  EXPECT_EQ(r.text.rfind("Informe de Trotamapa: =ÑA,\"B\nFecha: 02/01/2027 a las 01:02:03\n", 0), 0u) << r.text;
}

}  // namespace

/*
 * Cuts the fixed-width records of the country database into texts, and writes such records back. A
 * record's bytes pass through Field, which finds and trims a column, and then come out either raw
 * or as answer texts with grouping and unit. The unit depends on the categories in play when the
 * text is made, so texts already read do not follow a later change of table. LabelsNear stands
 * apart and compares finished labels.
 */
#include "data/country_database.h"

#include <fstream>

#include "data/text_file.h"
#include "platform/platform.h"

namespace data {
namespace {

// Returns a view into the caller's bytes, without a copy; blanks at the front are kept.
std::string_view Trimmed(std::string_view field) {
  while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
  return field;
}

// Needs c in 1..kFields and a record of at least kRecordBytes; AnswerText and RecordFields test
// the length before calling.
std::string_view Field(std::string_view record, int c) {
  return Trimmed(record.substr(kFieldOffset[c], kFieldWidth[c]));
}

}  // namespace

std::string AnswerText(std::string_view record, int field) {
  if (field < 1 || field > kFields || record.size() < kRecordBytes) return {};
  std::string text(Field(record, field));
  // Without this a blank figure would come out as a bare unit.
  if (text.empty()) return text;  // a fact the database does not hold
  // A field that no category asks about has no row, and its text stays as stored.
  const Category* asking = CategoryOfField(field);
  if (asking != nullptr && asking->kind == AnswerKind::kNumberWithUnit) text = FigureText(*asking, text);
  return text;
}

CountryFacts AnswerTexts(std::string_view record) {
  CountryFacts f;
  for (int c = 1; c <= kFields; ++c) f[c] = AnswerText(record, c);
  return f;
}

// The form to use for writing back: an area stored as "9833517" fits its 8 columns, but its answer
// text "9 833 517 km²" would be refused by WriteCountryDatabase. A short record gives empty texts.
CountryFacts RecordFields(std::string_view record) {
  CountryFacts f;
  if (record.size() < kRecordBytes) return f;
  for (int c = 1; c <= kFields; ++c) f[c] = std::string(Field(record, c));
  return f;
}

std::string ReadCountryRecord(const std::string& path, int n) {
  return ReadSlot(path, "record", n, kCountries, kRecordBytes);
}

void CheckCountryDatabase(const std::string& path) {
  std::string label = FileLabel(path);
  std::ifstream f = OpenForReading(path);
  // Learns the size from the end position, without reading the records. Bytes beyond the last
  // needed record are accepted.
  f.seekg(0, std::ios::end);
  auto size = static_cast<long long>(f.tellg());
  if (size < static_cast<long long>(kCountries) * kRecordBytes) {
    // Rounds down to whole records: 30000 bytes hold 186, so record 187 is the one named. A failed
    // tellg gives -1, which comes out as record 1.
    int complete = static_cast<int>(size / kRecordBytes);
    platform::Fatal("Input past end of file: " + label + " record " + std::to_string(complete + 1));
  }
}

std::vector<CountryFacts> ReadCountryDatabase() {
  const std::string path = platform::DataFile("PAISES.DBF");
  const std::string bytes = ReadWholeFile(path);
  const size_t complete = bytes.size() / kRecordBytes;
  if (complete < static_cast<size_t>(kCountries))
    platform::Fatal("Input past end of file: " + FileLabel(path) + " record " + std::to_string(complete + 1));
  // One element more than there are countries, so the index is the country number; record n starts
  // at (n - 1) * 161, which is 29946 for country 187.
  std::vector<CountryFacts> facts(kCountries + 1);
  for (int n = 1; n <= kCountries; ++n)
    facts[n] = AnswerTexts(std::string_view(bytes).substr(static_cast<size_t>(n - 1) * kRecordBytes, kRecordBytes));
  return facts;
}

void CheckCountryDatabase() { CheckCountryDatabase(platform::DataFile("PAISES.DBF")); }

// Takes record 1 from element 0, unlike the vector of ReadCountryDatabase, whose element 0 is
// empty and would be written as a blank record, shifting the others.
void WriteCountryDatabase(const std::string& path, const std::vector<CountryFacts>& records) {
  std::string label = FileLabel(path);
  std::string out;
  out.reserve(records.size() * kRecordBytes);
  for (size_t i = 0; i < records.size(); ++i) {
    for (int c = 1; c <= kFields; ++c) {
      const std::string& v = records[i][c];
      if (v.size() > static_cast<size_t>(kFieldWidth[c]))
        platform::Fatal("Illegal function call: " + label + " record " + std::to_string(i + 1) +
                        " field " + std::to_string(c) + " longer than " +
                        std::to_string(kFieldWidth[c]) + " characters");
      out += v;
      // The length check above keeps this difference from going below zero; the widths add up to
      // kRecordBytes, so records need no separator.
      out.append(kFieldWidth[c] - v.size(), ' ');
    }
  }
  WriteFileAtomic(path, out);
}

namespace {

// Labels of the database's vocabulary that exclude each other by their
// definitions but can both be said of one country (a transitional
// government under a presidential constitution, Brazil's "pardos" as
// mestizos): never offered beside each other. Code page 850.
constexpr std::string_view kNearLabels[][2] = {
    {"Pardos", "Mestizos"},
    {"Afrodescendientes", "Mestizos"},
    {"Rep\xA3"
     "blica teocr\xA0tica",
     "Rep\xA3"
     "blica presidencial"},
    {"Gobierno de transici\xA2n",
     "Rep\xA3"
     "blica presidencial"},
    {"Gobierno militar",
     "Rep\xA3"
     "blica presidencial"},
    // Juntas govern as transitions ("Transition President").
    {"Gobierno militar", "Gobierno de transici\xA2n"},
    // A plantain is a banana.
    {"Bananas", "Pl\xA0tanos machos"},
};

}  // namespace

// Tries each pair both ways round, so a new pair needs one row. Labels must match byte for byte,
// and two equal labels are not near. In the table a literal is split after \xA3 because the b of
// "blica" would be read as a further hex digit.
bool LabelsNear(const std::string& a, const std::string& b) {
  for (const auto& pair : kNearLabels)
    if ((a == pair[0] && b == pair[1]) || (a == pair[1] && b == pair[0])) return true;
  return false;
}

}  // namespace data

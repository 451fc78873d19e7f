// PAISES.DBF, the country database: record n (161 bytes, no header) holds
// the ten facts of country n in fixed-width fields padded with blanks.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/state.h"

namespace data {

constexpr int kRecordBytes = 161;
// Width and offset of field f (1..10; the categories name the field of
// their answers).
constexpr std::array<int, kFields + 1> kFieldWidth = {0, 8, 17, 3, 5, 26, 17, 18, 24, 24, 19};
constexpr std::array<int, kFields + 1> kFieldOffset = {0, 0, 8, 25, 28, 33, 59, 76, 94, 118, 142};

static_assert(kFieldOffset[kFields] + kFieldWidth[kFields] == kRecordBytes);

// Ten texts by field 1..10 (element 0 empty).
using CountryFacts = std::array<std::string, kFields + 1>;

// The answer text of field f of a 161-byte record: trailing blanks dropped,
// then the unit of the category that asks it (" km²", "/km²" or "%" for
// area, density and urbanisation; "²" is code page 850 code 253). A blank
// field is a fact the database does not hold: its text is empty, without
// the unit.
std::string AnswerText(std::string_view record, int field);
CountryFacts AnswerTexts(std::string_view record);

// Whether two labels of the database's vocabulary exclude each other by
// their definitions but can both be said of one country (a transitional
// government under a presidential constitution), so a question never
// offers them side by side. The labels are code page 850.
bool LabelsNear(const std::string& a, const std::string& b);

// The raw fields (trailing blanks dropped, no suffixes) of a record.
CountryFacts RecordFields(std::string_view record);

// Record n (1..187) of the file: "File not found: PAISES.DBF" when missing,
// "Input past end of file: PAISES.DBF record n" when the file is too short.
std::string ReadCountryRecord(const std::string& path, int n);
// Fails unless the file holds all 187 records; start-up calls it so a bad
// database stops the program before a game starts.
void CheckCountryDatabase(const std::string& path);

// The answer texts of every country of PAISES.DBF in the data directory, by
// country number 1..187 (element 0 empty); fails as CheckCountryDatabase
// when the file is missing or short.
std::vector<CountryFacts> ReadCountryDatabase();
void CheckCountryDatabase();

// Writes one record per entry of fields (element 0 of the vector is record
// 1), each field padded with blanks to its width; a longer field fails with
// "Illegal function call: NAME record 3 field 2 longer than 17 characters".
void WriteCountryDatabase(const std::string& path, const std::vector<CountryFacts>& records);

}  // namespace data

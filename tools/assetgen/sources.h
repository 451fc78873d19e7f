// Source formats of assetgen: UTF-8 text, CSV and indexed PNG images.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// Fails with "NAME line N: what" (exit 1 in main).
[[noreturn]] void SourceError(const std::string& path, int line, const std::string& what);

// The lines of a UTF-8 text file, without their line ends.
std::vector<std::string> ReadLines(const std::string& path);

// CSV rows (fields may be quoted with "", a doubled quote inside is one
// quote); the line number of each row for messages.
struct CsvRow {
  int line = 0;
  std::vector<std::string> fields;
};
std::vector<CsvRow> ReadCsv(const std::string& path);

// An 8-bit image whose pixel values are palette indices, with the PNG's
// palette (8-bit levels) when it has one.
struct IndexedImage {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
  std::vector<uint8_t> palette;  // 3 x entries
};
IndexedImage ReadIndexedPng(const std::string& path);
void WriteIndexedPng(const std::string& path, const IndexedImage& img);

// A whole number in a source field, or an error naming file and line.
long ParseInteger(const std::string& text, const std::string& path, int line, const std::string& what);

}  // namespace assetgen

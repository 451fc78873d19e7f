/*
 * Reads files whole into memory, or one fixed slot at a time, and takes list-input fields and
 * lines off the text; a fault in a file ends in platform::Fatal. A TextInput holds the bytes and a
 * position: each reader starts there, copies its field and moves past the delimiter, so calls must
 * follow the order of the fields in the file. When a file cannot be opened, ReadFailure looks at
 * the path again to find the reason. IntegerLine and QuotedField write fields in a form these
 * readers take back.
 */
#include "data/text_file.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/files/atomic_file.h"
#include "platform/platform.h"

namespace data {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

void SkipBlanks(TextInput& in) {
  while (in.pos < in.bytes.size() && IsBlank(in.bytes[in.pos])) ++in.pos;
}

// Consumes one line end (CR LF, CR or LF) at the current position.
void SkipLineEnd(TextInput& in) {
  // Each half is optional but the order is fixed: CR LF goes as one end, while LF CR counts as
  // two.
  if (in.pos < in.bytes.size() && in.bytes[in.pos] == '\r') ++in.pos;
  if (in.pos < in.bytes.size() && in.bytes[in.pos] == '\n') ++in.pos;
}

// After a field: skips to its delimiter and consumes it.
void EndField(TextInput& in) {
  // Whatever still stands before the delimiter is dropped, such as the x in "Lima" x,5 where the
  // comma is then consumed and 5 comes next.
  while (in.pos < in.bytes.size() && in.bytes[in.pos] != ',' && !IsLineEnd(in.bytes[in.pos]))
    ++in.pos;
  if (in.pos >= in.bytes.size()) return;
  if (in.bytes[in.pos] == ',')
    ++in.pos;
  else
    SkipLineEnd(in);
}

[[noreturn]] void PastEnd(const TextInput& in) {
  platform::Fatal("Input past end of file: " + in.label);
}

// A decimal number: sign, digits, optional fraction, optional exponent.
bool ParseDecimal(const std::string& t, double& out) {
  // The form is checked by hand because strtod alone would also take inf, nan and hexadecimal, and
  // would stop quietly at the x of 12x. Digits are counted on both sides of the point, so 5. and
  // .5 pass but a lone point does not.
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  size_t digits = 0;
  while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t exp = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++exp;
    if (exp == 0) return false;
  }
  if (i != t.size()) return false;
  out = std::strtod(t.c_str(), nullptr);
  // 1e999 is well formed but overflows to infinity, and is refused here.
  return std::isfinite(out);
}

}  // namespace

std::string FileLabel(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

std::string ReadFailure(const std::string& path) {
  namespace fs = std::filesystem;
  const std::string label = FileLabel(path);
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  // The status call follows links, so a link to nothing also reports as not existing; the inner
  // test, with symlink_status, looks at the link itself.
  if (!fs::exists(st)) {
    // A link that is there but leads nowhere is told as what it is.
    if (fs::is_symlink(fs::symlink_status(path, ec))) {
      const char* why = platform::LinkFault(path, platform::LinkTarget(path));
      return "Path/File access error: " + label + " " + (why ? why : "is a link to a missing file");
    }
    return "File not found: " + label;
  }
  if (fs::is_directory(st)) return "Path/File access error: " + label + " is a directory";
  if (!fs::is_regular_file(st)) return "Path/File access error: " + label + " is not a regular file";
  if (::access(path.c_str(), R_OK) != 0 && errno == EACCES) return "Permission denied: " + label;
  return "Path/File access error: " + label;
}

std::ifstream OpenForReading(const std::string& path) {
  std::ifstream f;
  // Only regular files: opening a pipe or a device could wait for ever.
  if (FileExists(path)) f.open(path, std::ios::binary);
  if (!f.is_open()) platform::Fatal(ReadFailure(path));
  return f;
}

std::string ReadSlot(const std::string& path, const std::string& what, int n, int count, int size) {
  const std::string label = FileLabel(path);
  std::ifstream f = OpenForReading(path);
  const std::string place = label + " " + what + " " + std::to_string(n);
  if (n < 1 || n > count) platform::Fatal("Illegal function call: " + place);
  std::string slot(static_cast<size_t>(size), '\0');
  // Widened before multiplying, so the offset is not worked out in int. Slot 3 of size 812 starts
  // at byte 1624.
  f.seekg(static_cast<std::streamoff>(n - 1) * size);
  f.read(slot.data(), size);
  if (f.gcount() != size) platform::Fatal("Input past end of file: " + place);
  return slot;
}

std::string ReadWholeFile(const std::string& path, uintmax_t limit) {
  std::FILE* f = FileExists(path) ? std::fopen(path.c_str(), "rb") : nullptr;
  if (!f) platform::Fatal(ReadFailure(path));
  const std::string too_large =
      "Path/File access error: " + FileLabel(path) + " is too large (more than " + std::to_string(limit) + " bytes)";
  struct stat st {};
  // Measured on the open file, so an oversized one is refused before a byte is read; the loop
  // below still keeps the limit if the file grows.
  if (::fstat(::fileno(f), &st) == 0 && static_cast<uintmax_t>(st.st_size) > limit) {
    std::fclose(f);
    platform::Fatal(too_large);
  }
  std::string bytes;
  char buf[65536];
  size_t got = 0;
  bool over = false;
  while (!over && (got = std::fread(buf, 1, sizeof buf, f)) > 0) {
    over = bytes.size() + got > limit;  // grown since it was measured
    if (!over) bytes.append(buf, got);
  }
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (over) platform::Fatal(too_large);
  if (failed) platform::Fatal("Device I/O error: " + FileLabel(path));
  return bytes;
}

void WriteFileAtomic(const std::string& path, std::string_view bytes) {
  std::string why;
  if (!platform::WriteFileAtomic(path, bytes, &why)) platform::Fatal("Path/File access error: " + FileLabel(path) + " " + why);
}

TextInput OpenTextInput(const std::string& path, uintmax_t limit) {
  return TextInputFrom(FileLabel(path), ReadWholeFile(path, limit));
}

TextInput TextInputFrom(std::string label, std::string bytes) {
  TextInput in;
  in.label = std::move(label);
  in.bytes = std::move(bytes);
  return in;
}

bool EndOfFile(const TextInput& in) { return in.pos >= in.bytes.size(); }

std::string InputText(TextInput& in) {
  SkipBlanks(in);
  if (EndOfFile(in)) PastEnd(in);
  std::string out;
  const std::string& b = in.bytes;
  if (b[in.pos] == '"') {
    // An unclosed quote ends at the line end, so a damaged field cannot swallow the lines after
    // it.
    ++in.pos;
    while (in.pos < b.size() && b[in.pos] != '"' && !IsLineEnd(b[in.pos])) out += b[in.pos++];
    if (in.pos < b.size() && b[in.pos] == '"') ++in.pos;
  } else {
    while (in.pos < b.size() && b[in.pos] != ',' && !IsLineEnd(b[in.pos])) out += b[in.pos++];
    while (!out.empty() && IsBlank(out.back())) out.pop_back();
  }
  EndField(in);
  return out;
}

int32_t InputNumber(TextInput& in, const std::string& what, int32_t lo, int32_t hi) {
  const std::string& b = in.bytes;
  while (in.pos < b.size() && (IsBlank(b[in.pos]) || IsLineEnd(b[in.pos]))) ++in.pos;
  if (EndOfFile(in)) PastEnd(in);
  std::string token;
  while (in.pos < b.size() && b[in.pos] != ',' && !IsBlank(b[in.pos]) && !IsLineEnd(b[in.pos]))
    token += b[in.pos++];
  // A blank ends a number too; a comma or line end after it is consumed.
  SkipBlanks(in);
  // A comma after the blanks belongs to this number: left in place in 12 ,5 it would read as an
  // empty field, 0, on the next call. In 12 34 nothing is consumed here and 34 is the next number.
  if (in.pos < b.size() && (b[in.pos] == ',' || IsLineEnd(b[in.pos]))) EndField(in);
  double v = 0;
  if (!token.empty() && !ParseDecimal(token, v))
    platform::Fatal("Illegal function call: " + in.label + " " + what + " is not a number");
  // Rounded first and tested while still a double, so the cast below cannot overflow: with the
  // default bounds 32767.4 passes as 32767, while 32767.5 becomes 32768 and is refused.
  v = std::nearbyint(v);
  if (v < lo || v > hi)
    platform::Fatal("Overflow: " + in.label + " " + what + " out of range " + std::to_string(lo) +
                    ".." + std::to_string(hi));
  return static_cast<int32_t>(v);
}

std::string LineInput(TextInput& in) {
  if (EndOfFile(in)) PastEnd(in);
  std::string out;
  while (in.pos < in.bytes.size() && !IsLineEnd(in.bytes[in.pos])) out += in.bytes[in.pos++];
  SkipLineEnd(in);
  return out;
}

std::string IntegerLine(int32_t v) {
  // Widened before the sign is turned, because -INT32_MIN does not fit an int32_t.
  std::string digits = std::to_string(v < 0 ? -static_cast<int64_t>(v) : static_cast<int64_t>(v));
  return (v < 0 ? "-" : " ") + digits + " \r\n";
}

std::string TextLine(std::string_view text) {
  std::string out(text);
  out += "\r\n";
  return out;
}

std::string QuotedField(std::string_view text, const std::string& what) {
  for (char c : text)
    if (c == '"' || IsLineEnd(c))
      platform::Fatal("Illegal function call: " + what + " holds a double quote or line end");
  return "\"" + std::string(text) + "\"";
}

std::string_view NextLine(std::string_view& bytes) {
  const size_t end = bytes.find('\n');
  // With no LF left, end is npos and the whole rest is the line. A lone CR does not end a line
  // here, unlike in LineInput. An empty line and an empty rest both return empty, so a caller must
  // test bytes to know the end.
  std::string_view line = bytes.substr(0, end);
  bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace data

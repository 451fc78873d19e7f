// Files as the program reads and writes them. Text files are read with list
// input: fields separated by commas or line ends, leading blanks skipped, a
// text field optionally in double quotes (so it may hold commas), numbers in
// decimal. Bytes are kept as they are (code page 850). Integers are written
// as a blank or "-", the digits, a blank, then CR LF.
#pragma once
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

namespace data {

// The name a message shows for a file: its last path component.
std::string FileLabel(const std::string& path);

// The whole file; ReadFailure's message when it cannot be opened, "Device
// I/O error: NAME" when reading it fails, "Path/File access error: NAME is
// too large (more than N bytes)" beyond limit.
std::string ReadWholeFile(const std::string& path, uintmax_t limit = UINTMAX_MAX);
// The most a file of a few lines (CONFIG.DAT, RECORDS.DAT) is read to.
constexpr uintmax_t kSmallFileLimit = 64 << 10;
bool FileExists(const std::string& path);  // a regular file, not a directory or pipe
// Why a file cannot be opened for reading, as a fatal error says it: "File
// not found: NAME", "Path/File access error: NAME is a directory", "Path/File
// access error: NAME is not a regular file", "Path/File access error: NAME
// is a link loop" (is a link to a missing file), "Permission denied: NAME".
std::string ReadFailure(const std::string& path);
// The file opened for binary reading, or the fatal error of ReadFailure.
std::ifstream OpenForReading(const std::string& path);
// Slot n (1..count) of a file of slots of size bytes each; what names a slot
// in messages ("record"): "Illegal function call: NAME record 0" when n is
// out of range, "Input past end of file: NAME record 9" when the file ends
// before the slot does.
std::string ReadSlot(const std::string& path, const std::string& what, int n, int count, int size);

// Replaces the file with bytes atomically (platform/files/atomic_file.h), so a
// failed write leaves the old file. "Path/File access error: NAME is a
// directory" (is not a regular file, cannot be written: the system's reason)
// when it cannot be written.
void WriteFileAtomic(const std::string& path, std::string_view bytes);

// A text file open for list input.
struct TextInput {
  std::string label;  // file name for messages
  std::string bytes;
  size_t pos = 0;
};

// Opens a text file for reading; "File not found: NAME" when missing.
TextInput OpenTextInput(const std::string& path, uintmax_t limit = UINTMAX_MAX);
// A text already in memory, read as the file called label.
TextInput TextInputFrom(std::string label, std::string bytes);

// True when every byte has been read.
bool EndOfFile(const TextInput& in);

// The next text field. Unquoted fields lose their trailing blanks; a quoted
// field is taken as it stands between the quotes. "Input past end of file:
// NAME" when the file has no field left.
std::string InputText(TextInput& in);

// The next number field, rounded to the nearest whole number, halves to
// even. Line ends before it are skipped; a blank, comma or line end ends it;
// an empty field between commas is 0. what names the value in messages
// ("record 3 map x"): "Illegal function call: NAME what is not a number",
// "Overflow: NAME what out of range lo..hi".
int32_t InputNumber(TextInput& in, const std::string& what, int32_t lo = INT16_MIN,
                    int32_t hi = INT16_MAX);

// The rest of the current line, without its line end (CR LF, CR or LF).
std::string LineInput(TextInput& in);

// Takes the next line off the front of bytes, without its LF or CR LF (the
// line-per-setting files, AJUSTES.TXT and VIAJE.DAT, are read this way).
std::string_view NextLine(std::string_view& bytes);

// The program's way of printing to a text file.
std::string IntegerLine(int32_t v);           // " 5 \r\n", "-5 \r\n"
std::string TextLine(std::string_view text);  // text + CR LF
// A text field in double quotes, for list input; fails with "Illegal
// function call: what holds a double quote or line end" when it cannot be
// represented.
std::string QuotedField(std::string_view text, const std::string& what);

}  // namespace data

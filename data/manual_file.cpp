/*
 * Reads the manual into numbered lines and writes it back. Reading is lenient, cutting what is too
 * long and reporting it on standard error, while writing refuses such lines outright. LoadManualOr
 * wraps the load so that a fatal error becomes a one-line manual instead of ending the program.
 */
#include "data/manual_file.h"

#include <iostream>

#include "data/text_file.h"
#include "platform/platform.h"

namespace data {

Manual ReadManual(const std::string& path) {
  TextInput in = OpenTextInput(path);
  return ParseManual(in);
}

Manual ParseManual(TextInput& in) {
  Manual m;
  int cut = 0;
  // One line is read before the end of the file is looked at, so an empty
  // file fails here.
  do {
    std::string line = LineInput(in);
    if (line.size() > static_cast<size_t>(kManualWidth)) {
      line.resize(kManualWidth);
      ++cut;
    }
    // The count goes up first, so the first line lands in element 1 and count is the number of the
    // last one.
    m.lines[++m.count] = std::move(line);
  } while (!EndOfFile(in) && m.count < kManualLines);
  if (cut > 0)
    std::cerr << in.label << ": " << cut << " line" << (cut == 1 ? "" : "s") << " cut to "
              << kManualWidth << " characters\n";
  if (!EndOfFile(in))
    std::cerr << in.label << ": longer than " << kManualLines << " lines, the rest is not shown\n";
  return m;
}

void WriteManual(const std::string& path, const std::vector<std::string>& lines) {
  std::string label = FileLabel(path);
  if (lines.empty()) platform::Fatal("Illegal function call: " + label + " has no lines");
  if (lines.size() > static_cast<size_t>(kManualLines))
    platform::Fatal("Illegal function call: " + label + " has " + std::to_string(lines.size()) +
                    " lines, more than " + std::to_string(kManualLines));
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    if (l.size() > static_cast<size_t>(kManualWidth))
      platform::Fatal("Illegal function call: " + label + " line " + std::to_string(i + 1) +
                      " longer than " + std::to_string(kManualWidth) + " characters");
    // A line end inside the text could split it in two when it is read back.
    if (l.find_first_of("\r\n") != std::string::npos)
      platform::Fatal("Illegal function call: " + label + " line " + std::to_string(i + 1) +
                      " holds a line end");
    out += TextLine(l);
  }
  WriteFileAtomic(path, out);
}

Manual LoadManual() { return ReadManual(platform::DataFile("MANUAL.DOC")); }

Manual LoadManualOr(const std::string& note) {
  // Only platform::FatalError is caught; other exceptions pass on to the caller.
  try {
    return LoadManual();
  } catch (const platform::FatalError& e) {
    std::cerr << e.message << " (the manual is not shown)\n";
  }
  Manual m;
  m.lines[1] = note;
  m.count = 1;
  return m;
}

}  // namespace data

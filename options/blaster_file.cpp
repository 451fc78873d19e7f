/*
 * Turns the numbered sound card choices into a batch file's text and saves it under the user
 * directory's lock. The options state then records the choices that were written.
 */
#include "options/blaster_file.h"

#include <array>

#include "data/text_file.h"
#include "options/state.h"
#include "platform/files/user_lock.h"
#include "platform/platform.h"

namespace options {
namespace {

template <size_t N>
std::string Piece(const std::array<const char*, N>& pieces, int choice) {
  // Choices count from 1: interrupt 4 takes index 3, "I5 ", while 0 or a number above N gives an
  // empty piece.
  return choice >= 1 && choice <= static_cast<int>(N) ? pieces[choice - 1] : "";
}

}  // namespace

std::string BlasterSetting(int port, int interrupt, int dma) {
  static constexpr std::array<const char*, 4> kPorts{"A220 ", "A240 ", "A260 ", "A280 "};
  static constexpr std::array<const char*, 6> kInterrupts{"I2 ", "I3 ", "I4 ", "I5 ", "I7 ", "I10 "};
  static constexpr std::array<const char*, 3> kDmas{"D0 ", "D1 ", "D3 "};
  return "BLASTER=" + Piece(kPorts, port) + Piece(kInterrupts, interrupt) + Piece(kDmas, dma) + "T3";
}

std::string BlasterFileText(int port, int interrupt, int dma) {
  return data::TextLine("@ECHO OFF") + data::TextLine("SET " + BlasterSetting(port, interrupt, dma));
}

void WriteBlasterFile(const data::Config& c) {
  // Held until the function returns, so it covers both the write and the state update.
  platform::UserDirLock lock;
  if (!lock.Taken()) platform::Fatal("Path/File access error: BLASTER.BAT is not saved without the lock");
  data::WriteFileAtomic(platform::UserFile("BLASTER.BAT"),
                        BlasterFileText(c.portChoice, c.interruptChoice, c.dmaChoice));
  // Reached only when the write did not throw, so these values match the file just written.
  State& s = state();
  s.blasterPort = c.portChoice;
  s.blasterInterrupt = c.interruptChoice;
  s.blasterDma = c.dmaChoice;
}

}  // namespace options

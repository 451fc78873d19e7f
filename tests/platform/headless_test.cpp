// The headless back end as a replay sees it: the virtual clock, scripted
// input arriving on time, pictures of the framebuffer and the end of a run.
#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/kit/kit.h"
#include "platform/kit/png_file.h"
#include "platform/platform.h"
#include "platform/sound/sound.h"
#include "platform/state.h"
#include "tests/common/files.h"
#include "tests/common/program.h"
#include "tests/common/script.h"
#include "toolkit/input.h"

namespace {

namespace fs = std::filesystem;
using platform::state;

uint64_t Retraces() {
  return static_cast<uint64_t>(static_cast<double>(state().backend->NowMicros()) / platform::kRetraceMicros +
                               0.5);
}

TEST(Headless, ABusyPollLoopMovesTheVirtualClock) {
  auto dir = tests::ScratchDir();
  tests::StartProgram({.script = tests::WriteScript(dir, "wait 1000\n")});
  // A loop that only polls, as a screen waiting for input does.
  for (int i = 0; i < 48 * 30; ++i) platform::Poll();
  EXPECT_EQ(Retraces(), 30u);
  EXPECT_EQ(state().retraces, 30u);
  platform::WaitRetrace(5);
  EXPECT_EQ(Retraces(), 35u);
}

// The window's waits: a loop that has changed nothing for a while sleeps
// until its input, and a key still lands on its own retrace; a loop that
// draws, or counts its polls, is paced retrace by retrace as before.
TEST(Headless, WindowWaitsSleepThroughQuietRetracesOnly) {
  enum class Loop { kQuiet,
                    kDraws,
                    kCountsPolls };
  const struct {
    Loop loop;
    bool windowWaits;
    bool sleeps;
  } kCases[] = {{Loop::kQuiet, true, true}, {Loop::kQuiet, false, false}, {Loop::kDraws, true, false}, {Loop::kCountsPolls, true, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "loop " << static_cast<int>(c.loop) << ", window waits " << c.windowWaits);
    auto dir = tests::ScratchDir();
    tests::StartProgram({.script = tests::WriteScript(dir, "wait 300\nkey x\n"), .windowWaits = c.windowWaits});
    int polls = 0;
    platform::Key k;
    while (!platform::NextKey(k)) {
      if (c.loop == Loop::kDraws) platform::DrawPoint(polls % 200, 10, 20);
      if (c.loop == Loop::kCountsPolls) platform::PollsKeepTime();
      platform::Poll();
      ++polls;
    }
    EXPECT_EQ(k.ch, 'x');
    EXPECT_EQ(Retraces(), 300u);
    EXPECT_EQ(state().retraces, 300u);
    if (c.sleeps)
      EXPECT_LT(polls, 48 * 30);
    else
      EXPECT_GE(polls, 48 * 299);
  }
}

// The end of a sound wakes a sleeping loop on the retrace where a pass at
// every retrace sees it.
TEST(Headless, TheEndOfASoundWakesAWindowWaitOnItsRetrace) {
  uint64_t ended[2] = {0, 0};
  int polls[2] = {0, 0};
  for (bool windowWaits : {false, true}) {
    auto dir = tests::ScratchDir();
    tests::StartProgram({.script = tests::WriteScript(dir, "wait 1000\n"), .windowWaits = windowWaits});
    platform::SoundInit(true, true);
    int status = 0;
    platform::WaitRetrace(20);
    platform::SoundLoad(platform::kVoiceDevice, "PREG1.VOC", status);
    ASSERT_EQ(status, 0);
    platform::SoundStart(platform::kVoiceDevice);
    while (platform::SoundStatus(platform::kVoiceDevice)) {
      platform::Poll();
      ++polls[windowWaits];
    }
    ended[windowWaits] = state().retraces;
    EXPECT_GT(ended[windowWaits], 20u + 30u) << "the recording is far longer than the quiet spell";
    tests::EndProgram();
  }
  EXPECT_EQ(ended[1], ended[0]);
  EXPECT_LT(polls[1] * 3, polls[0]) << "the window's wait slept through the recording";
}

TEST(Headless, ScriptInputArrivesOnItsRetrace) {
  auto dir = tests::ScratchDir();
  tests::StartProgram({.script = tests::WriteScript(dir, "wait 3\nkey x\nclick 10 20\nrclick 30 40\n")});
  auto at = [](uint64_t n) {
    while (Retraces() < n) platform::NextRetrace();
  };
  at(2);
  EXPECT_TRUE(state().keys.empty());
  at(3);
  ASSERT_EQ(state().keys.size(), 1u);
  EXPECT_EQ(state().keys.front().ch, 'x');
  at(12);
  EXPECT_FALSE(state().mouseLeft);
  at(13);  // ten retraces after the key
  EXPECT_TRUE(state().mouseLeft);
  EXPECT_EQ(state().mouseX, 10);
  EXPECT_EQ(state().mouseY, 20);
  at(14);
  EXPECT_TRUE(state().mouseLeft);
  at(15);  // held two retraces
  EXPECT_FALSE(state().mouseLeft);
  at(25);
  EXPECT_TRUE(state().mouseRight);
  EXPECT_FALSE(state().mouseLeft);
  at(27);
  EXPECT_FALSE(state().mouseRight);
  // Ten retraces after the last command the script is over.
  for (int i = 0; i < 9; ++i) platform::NextRetrace();
  EXPECT_THROW(platform::NextRetrace(), platform::QuitRequested);
}

TEST(Headless, MovesAreHeldInsideThePointerArea) {
  auto dir = tests::ScratchDir();
  tests::StartProgram({.script = tests::WriteScript(dir, "move 300 190\nmove 0 0\n")});
  platform::SetPointerArea(50, 60, 250, 150);
  platform::NextRetrace();
  EXPECT_EQ(state().mouseX, 250);
  EXPECT_EQ(state().mouseY, 150);
  for (int i = 0; i < 10; ++i) platform::NextRetrace();
  EXPECT_EQ(state().mouseX, 50);
  EXPECT_EQ(state().mouseY, 60);
}

TEST(Headless, ShotWritesTheFramebufferAsIndexedPng) {
  auto dir = tests::ScratchDir();
  fs::path png = dir / "frame.png";
  tests::StartProgram({.script = tests::WriteScript(dir, "wait 2\nshot " + png.string() + "\n")});
  platform::State& s = state();
  s.videoMode = 0x13;
  for (int i = 0; i < platform::kWidth * platform::kHeight; ++i) s.frame[i] = static_cast<uint8_t>(i % 251);
  s.frame[0] = 255;
  s.frame[199 * 320 + 319] = 7;
  s.dac[3 * 7] = 63;
  s.dac[3 * 7 + 1] = 1;
  s.dac[3 * 7 + 2] = 32;
  s.dac[3 * 255 + 2] = 62;
  platform::PointerShow();  // the picture leaves the pointer out
  s.mouseX = s.mouseY = 0;
  platform::NextRetrace();
  EXPECT_THROW(platform::NextRetrace(), platform::QuitRequested) << "a script ending in a shot ends the run";

  platform::IndexedPicture pic;
  ASSERT_TRUE(platform::ReadPng(png.string(), pic));
  ASSERT_EQ(pic.width, 320);
  ASSERT_EQ(pic.height, 200);
  for (int i = 0; i < 320 * 200; ++i)
    ASSERT_EQ(pic.pixels[i], s.frame[i]) << "pixel " << i;
  // Levels 0..63 widen as v x 255 / 63 rounded.
  EXPECT_EQ(pic.rgb[3 * 7], 255);
  EXPECT_EQ(pic.rgb[3 * 7 + 1], 4);
  EXPECT_EQ(pic.rgb[3 * 7 + 2], 130);
  EXPECT_EQ(pic.rgb[3 * 255 + 2], 251);
  EXPECT_EQ(pic.rgb[3 * 1], 0);
}

TEST(Headless, QuitEndsTheRunAtOnceAndNoScriptEndsItAtTheFirstWait) {
  auto dir = tests::ScratchDir();
  tests::StartProgram({.script = tests::WriteScript(dir, "wait 2\nquit\nkey a\n")});
  platform::NextRetrace();
  EXPECT_THROW(platform::NextRetrace(), platform::QuitRequested);
  EXPECT_TRUE(state().keys.empty());

  platform::ResetState();
  state().backend = platform::MakeBackend("headless", {"", ""});
  EXPECT_THROW(platform::NextRetrace(), platform::QuitRequested);
}

TEST(Headless, TheKeyQueueHoldsFifteenKeys) {
  platform::ResetState();
  for (int i = 0; i < 20; ++i) platform::PushKey(state(), platform::Key{static_cast<uint8_t>('a' + i), 0});
  ASSERT_EQ(state().keys.size(), 15u);
  EXPECT_EQ(state().keys.back().ch, 'a' + 14);
}

}  // namespace

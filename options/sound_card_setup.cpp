/*
 * Runs the screen as one polling loop that calls the controls in turn until one of them ends it.
 * The two switches write straight into the configuration, while the radio groups change only the
 * working tables in state(), filled before the loop and read back after it. Cancelling therefore
 * has just the two flags to put back, and accepting compares the tables with the choices at entry
 * to decide whether to store and write them. Both ways out end in Leave.
 */
#include "options/sound_card_setup.h"

#include <algorithm>
#include <span>

#include "data/sound_state.h"
#include "data/state.h"
#include "options/blaster_file.h"
#include "options/message_window.h"
#include "options/state.h"
#include "platform/files/cp850.h"
#include "platform/kit/kit.h"
#include "platform/platform.h"
#include "platform/texts.h"
#include "toolkit/buttons.h"
#include "toolkit/colours.h"
#include "toolkit/frames.h"
#include "toolkit/input.h"
#include "toolkit/keys.h"
#include "toolkit/radio_button.h"
#include "toolkit/screen.h"

namespace options {

namespace colour = toolkit::colour;

namespace {

using platform::TextId;

struct Option {
  TextId caption;
  int x, y;
};

constexpr Option kPorts[] = {{TextId::kSoundPort220, 15, 80},
                             {TextId::kSoundPort240, 15, 90},
                             {TextId::kSoundPort260, 15, 100},
                             {TextId::kSoundPort280, 15, 110}};
// A choice is the 1-based place in this table, not the interrupt's own number: choice 5 is
// kSoundInterrupt7. Reordering the entries would change what a stored choice means, and a new
// entry needs one more element in interruptChosen.
constexpr Option kInterrupts[] = {{TextId::kSoundInterrupt2, 117, 80}, {TextId::kSoundInterrupt3, 117, 90}, {TextId::kSoundInterrupt4, 117, 100}, {TextId::kSoundInterrupt5, 117, 110}, {TextId::kSoundInterrupt7, 117, 120}, {TextId::kSoundInterrupt10, 117, 130}};
constexpr Option kDmas[] = {{TextId::kSoundDma0, 243, 80}, {TextId::kSoundDma1, 243, 90}, {TextId::kSoundDma3, 243, 100}};

// Element 0 belongs to no option, so choice must be at least 1 and below chosen.size(). The
// clearing drops what an earlier visit left in state().
void Choose(std::span<int> chosen, std::span<int> record, int choice) {
  std::fill(chosen.begin(), chosen.end(), 0);
  std::fill(record.begin(), record.end(), 0);
  chosen[static_cast<size_t>(choice)] = 1;
}

template <size_t N>
void RadioGroup(const Option (&options)[N], std::span<int> chosen, std::span<int> record, const std::string& sound) {
  for (size_t i = 0; i < N; ++i)
    toolkit::RadioButton(options[i].x, options[i].y, platform::Text(options[i].caption), static_cast<int>(i) + 1, chosen,
                         record, sound);
}

// The option of the group whose state is 1; the old choice when none is.
int Chosen(std::span<const int> chosen, int old) {
  // Starts past the unused element 0: {0, 0, 1, 0, 0} gives 2.
  for (size_t i = 1; i < chosen.size(); ++i)
    if (chosen[i] == 1) return static_cast<int>(i);
  return old;
}

// The switch shows the other image, and the button keeps it.
void Flip(int16_t& flag, platform::Image& button, const platform::Image& on, const platform::Image& off, int x,
          int y) {
  // The flag is exactly 0 or 1 from here on, so the plain test below can pick the image.
  flag = data::On(flag) ? 0 : 1;
  const platform::Image& img = flag ? on : off;
  toolkit::MouseHide();
  platform::BlockPut(x, y, img);
  button = img;
  toolkit::MouseShow();
}

void DrawBackground() {
  // The pointer stays hidden on return; SoundCardSetup shows it at the end of the first pass, when
  // the controls have been called too.
  toolkit::MouseHide();
  platform::FillScreen(colour::kGrey);
  toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawing);
  toolkit::LabelPanel(5, 5, 150, 25, platform::Text(TextId::kSoundHeading));
  toolkit::EtchedFrame(3, 44, 316, 196);
  toolkit::EtchedFrame(10, 70, 94, 130);
  toolkit::EtchedFrame(112, 70, 220, 150);
  toolkit::EtchedFrame(238, 70, 306, 120);
  toolkit::LabelPanel(10, 50, 94, 66, platform::Text(TextId::kSoundPorts));
  toolkit::LabelPanel(112, 50, 220, 66, platform::Text(TextId::kSoundInterrupts));
  toolkit::LabelPanel(238, 50, 306, 66, platform::Text(TextId::kSoundDmas));
}

void Leave() {
  toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawing);
  toolkit::SetFocusGroup(1);
}

}  // namespace

void SoundCardSetup() {
  State& s = state();
  data::State& d = data::state();
  data::Config& c = d.config;

  DrawBackground();
  // A hand-edited choice outside its group shows, and counts, as the
  // nearest option.
  const data::Config entry = c;
  const int port = data::PortChoice(c), interrupt = data::InterruptChoice(c), dma = data::DmaChoice(c);
  Choose(s.portChosen, s.portRecord, port);
  Choose(s.interruptChosen, s.interruptRecord, interrupt);
  Choose(s.dmaChosen, s.dmaRecord, dma);
  s.musicButton = data::On(c.musicFlag) ? d.musicOn : d.musicOff;
  s.effectsButton = data::On(c.effectsFlag) ? d.effectsOn : d.effectsOff;

  for (;;) {
    const std::string& sound = d.sound.buttonSound;
    // The new image goes 3 pixels in from the button's corner: 10, 140 gives 13, 143.
    if (toolkit::PictureButton(s.musicButton, 10, 140, "M", sound))
      Flip(c.musicFlag, s.musicButton, d.musicOn, d.musicOff, 13, 143);
    if (toolkit::PictureButton(s.effectsButton, 58, 140, "S", sound))
      Flip(c.effectsFlag, s.effectsButton, d.effectsOn, d.effectsOff, 61, 143);
    const bool cancel = toolkit::TextButton(175, 176, platform::Text(TextId::kButtonCancel), sound) != 0;
    if (cancel || toolkit::PictureButton(d.exitButton, 285, 3, toolkit::kKeyEsc, d.sound.exitSound)) {
      // Flip has already changed these two in the configuration; the card choices have not left
      // state() yet.
      c.musicFlag = entry.musicFlag;
      c.effectsFlag = entry.effectsFlag;
      Leave();
      return;
    }
    RadioGroup(kPorts, s.portChosen, s.portRecord, sound);
    RadioGroup(kInterrupts, s.interruptChosen, s.interruptRecord, sound);
    RadioGroup(kDmas, s.dmaChosen, s.dmaRecord, sound);
    if (toolkit::TextButton(242, 176, toolkit::CentreCaption(platform::Text(TextId::kButtonAccept), 9), sound)) break;
    if (!toolkit::ScreenDrawn()) {
      toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawn);
      toolkit::MouseShow();
    }
  }

  const int newPort = Chosen(s.portChosen, port);
  const int newInterrupt = Chosen(s.interruptChosen, interrupt);
  const int newDma = Chosen(s.dmaChosen, dma);
  // The comparison is with the choices as shown, so accepting without a change leaves even a
  // stored number outside its group alone, while a change in one group stores all three.
  if (newPort != port || newInterrupt != interrupt || newDma != dma) {
    c.portChoice = static_cast<int16_t>(newPort);
    c.interruptChoice = static_cast<int16_t>(newInterrupt);
    c.dmaChoice = static_cast<int16_t>(newDma);
    // The settings are only kept: the sound goes through the computer's
    // own audio output whatever they say.
    try {
      // The configuration already holds the new choices, so a failed write is reported but does
      // not take them back.
      WriteBlasterFile(c);
      ShowMessage(platform::Text(TextId::kSoundSavedTitle), platform::Text(TextId::kSoundSaved));
    } catch (const platform::FatalError&) {
      ShowWriteFailure("BLASTER.BAT");
    }
  }
  // Needed on every accept, since the switches may have changed while the card choices did not.
  data::DeriveSoundState();
  Leave();
}

}  // namespace options

#include "game/turn_control.h"

#include <array>

#include "data/state.h"
#include "game/colours.h"
#include "game/country_card.h"
#include "game/notices.h"
#include "game/records.h"
#include "game/review_screen.h"
#include "game/saved_game.h"
#include "game/state.h"
#include "game/travel_panel.h"
#include "game/turn_screen.h"
#include "platform/kit/kit.h"
#include "platform/platform.h"
#include "platform/sound/sound.h"
#include "platform/texts.h"
#include "quiz/question.h"
#include "quiz/question_window.h"
#include "toolkit/buttons.h"
#include "toolkit/frames.h"
#include "toolkit/input.h"
#include "toolkit/keys.h"
#include "toolkit/screen.h"
#include "toolkit/window.h"

namespace game {
namespace {

// The values of one turn; they start afresh with every turn.
struct Turn {
  int p = 0, n = 0;
  int questions = 0;          // questions requested in this turn
  bool answered = false;      // a question has been judged in this turn
  bool shown = false;         // a question has been shown in this turn
  int enabled = 0;            // categories enabled in the configuration
  bool exhausted = false;     // nothing left to ask in this country
  bool leaving = false;       // the exit button
  bool journeyEnded = false;  // ended in the travel panel
  bool dark = true;           // built on a black palette, not yet faded in
};

int EnabledCategories() {
  int n = 0;
  for (int c = 1; c <= data::CategoryCount(); ++c) n += data::CategoryOn(data::state().config, c);
  return n;
}

void KeepMusicPlaying() {
  if (data::state().sound.musicActive && !platform::SoundStatus(platform::kMusicDevice)) {
    int status = 0;
    platform::SoundLoad(platform::kMusicDevice, "TOY.CMF", status);
    platform::SoundStart(platform::kMusicDevice);
  }
}

// The three controls of the turn loop; each returns whether it was
// activated in this pass.
int QuestionsButton() { return toolkit::TextButton(5, 183, toolkit::CentreCaption(platform::Text(platform::TextId::kTurnQuestions), 11),
                                                   data::state().sound.buttonSound); }
int ExitButton() {
  const data::State& d = data::state();
  return toolkit::PictureButton(d.exitButton, 284, 2, toolkit::kKeyEsc, d.sound.exitSound);
}
int TravelButton() { return toolkit::TextButton(120, 183, toolkit::CentreCaption(platform::Text(platform::TextId::kTurnTravel), 8),
                                                data::state().sound.buttonSound); }

// The card of the country the participant is in.
int CardButton() { return toolkit::TextButton(180, 183, toolkit::CentreCaption(platform::Text(platform::TextId::kTurnCard), 8),
                                              data::state().sound.buttonSound); }

// One drawing pass of the three controls, for a turn screen that was built
// anew and is left at once; nothing they might report is wanted.
void DrawTurnControls() {
  toolkit::KeyFlush();
  toolkit::BeginDrawingPass();
  QuestionsButton();
  ExitButton();
  TravelButton();
  CardButton();
  toolkit::EndDrawingPass();
}

// The question window, until it is closed or the turn must end; returns
// whether the turn ends.
bool QuestionWindow(Turn& t) {
  State& g = state();
  Participant& r = g.participants[t.p];
  const int country = CountryNumber(r.currentCountry);
  const auto mayAsk = [&] {
    // A question left open in this turn comes back and is no new question.
    if (!(t.shown && quiz::HasOpenQuestion(r, country))) ++t.questions;
    t.shown = true;
    // Several participants take at most three questions a turn.
    if (t.questions == 4 && t.n > 1) return false;
    return r.countriesTravelled != g.listLength && r.failures < data::state().config.failureLimit;
  };
  const quiz::WindowOutcome out =
      quiz::RunQuestionWindow({.who = r,
                               .country = country,
                               .background = g.questionBackground,
                               .windowBlock = g.questionWindow,
                               .mayAsk = mayAsk,
                               .drawFiguresUnder = [&] { DrawFigures(t.p); },
                               .drawFiguresAround = [&] { DrawFiguresAroundWindow(t.p); }});
  t.answered = t.answered || out.answered;
  if (out.end == quiz::WindowEnd::kTurnOver) return true;
  if (out.end == quiz::WindowEnd::kNothingLeft) t.exhausted = true;
  toolkit::BeginDrawingPass();  // the turn screen's controls again
  DrawFigures(t.p);
  return false;
}

// Whether the turn that is over ends the participant's game.
bool EndsGame(const Turn& t) {
  const State& g = state();
  const Participant& r = g.participants[t.p];
  return r.countriesTravelled + 1 == g.listLength || r.failures >= data::state().config.failureLimit || t.leaving;
}

// The failures at the limit: the one mark of a finished participant.
void MarkFinished(int p) { state().participants[p].failures = data::state().config.failureLimit; }

void EndTurn(Turn& t) {
  if (EndsGame(t)) {
    // Saved first, with the figures the screen shows: a journey cut short
    // from here on shows this end again and offers the points once.
    SaveTurnEnding(t.p, t.leaving, t.journeyEnded);
    MarkFinished(t.p);
    FinishParticipant(t.p, t.leaving, t.journeyEnded, true);
  }
  SaveAfterTurn(t.p);
  toolkit::ClearWindowRect();
  toolkit::MouseHide();
}

}  // namespace

void FinishParticipant(int p, bool leaving, bool journeyEnded, bool recordOwed) {
  State& g = state();
  data::State& d = data::state();
  Participant& r = g.participants[p];
  const bool wholeList = r.countriesTravelled + 1 == g.listLength;
  if (wholeList) {
    toolkit::MouseHide();
    platform::FillScreen(colour::kGrey);
    toolkit::MouseShow();
    platform::PaletteFadeIn(d.panelPalette, 0, 255, 10);
    ShowJourneyEnd(g.questionBackground, g.questionWindow);
  }
  // Failed out, not left nor finished: the participant is told why.
  if (!leaving && !journeyEnded && !wholeList) ShowFailureLimitNotice(p);
  if (recordOwed)
    SaveRecord(r.name, r.points, g.questionBackground, g.questionWindow);
  else
    ShowOfferedRecord(r.name, r.points, g.questionBackground, g.questionWindow);
  ShowReview(p);
}

void FinishSavedTurn(int p, bool leaving, bool journeyEnded, bool recordOwed) {
  // The turn screen as the turn left it, under the end's windows.
  DrawTurnScreen(p);
  DrawTurnControls();
  toolkit::MouseShow();
  platform::PaletteFadeIn(data::state().panelPalette, 0, 255, 10);
  MarkFinished(p);
  FinishParticipant(p, leaving, journeyEnded, recordOwed);
  toolkit::ClearWindowRect();
  toolkit::MouseHide();
}

namespace {

// The turn loop, until the turn is over.
void PlayTurnLoop(Turn& t) {
  data::State& d = data::state();
  const int p = t.p;
  for (;;) {
    if (QuestionsButton() && t.enabled > 0 && !t.exhausted) {
      if (QuestionWindow(t)) break;
      continue;
    }
    KeepMusicPlaying();
    if (ExitButton()) {
      // One key or click must not end the participant's game: ask first.
      if (!ConfirmLeaving()) continue;
      t.leaving = true;
      break;
    }
    if (TravelButton()) {
      // With nothing left to ask in this country the participant may travel
      // without an answer in this turn.
      const Participant& r = state().participants[p];
      const bool nothingLeft =
          t.exhausted || (t.enabled > 0 && quiz::CategoriesLeft(r, CountryNumber(r.currentCountry)) == 0);
      if (!t.answered && !nothingLeft) {
        ShowAnswerFirstNotice();
        continue;
      }
      const PanelEnd travelled = TravelPanel(p);
      if (travelled == PanelEnd::kFlown) break;
      if (travelled == PanelEnd::kJourneyEnded) {
        // The journey ended in the panel: the records window opens over
        // the whole turn screen, as after the exit button.
        DrawTurnControls();
        t.journeyEnded = true;
        break;
      }
      continue;
    }
    if (CardButton()) {
      const Participant& r = state().participants[p];
      const int here = CountryNumber(r.currentCountry);
      ShowCountryCard(here, LearnedFacts(r, here));
      continue;
    }
    if (!toolkit::ScreenDrawn()) {
      toolkit::MouseShow();
      if (t.dark) {
        platform::PaletteFadeIn(d.panelPalette, 0, 255, 10);
        t.dark = false;
      }
      toolkit::EndDrawingPass();
    }
  }
}

}  // namespace

TurnEnd PlayTurn(int p, int n, const TurnSoFar& sofar) {
  Turn t;
  t.p = p;
  t.n = n;
  t.questions = sofar.questions;
  t.answered = sofar.answered;
  t.shown = sofar.shown;
  t.exhausted = sofar.exhausted;
  DrawTurnScreen(p);
  t.enabled = EnabledCategories();
  toolkit::KeyFlush();
  toolkit::BeginDrawingPass();
  const Participant& who = state().participants[p];
  const int travelledBefore = who.countriesTravelled;
  const size_t askedBefore = who.log.size();
  try {
    PlayTurnLoop(t);
  } catch (const platform::QuitRequested&) {
    // The window closed during the turn: what it has done is kept. A turn
    // that has flown (or bought its ticket) is over; its end comes with the
    // journey brought back.
    FinishFlightUnderWay();
    if (who.countriesTravelled != travelledBefore) {
      if (EndsGame(t))
        SaveTurnEnding(p, false, false);
      else
        SaveAfterTurn(p);
    } else {
      SaveDuringTurn(p, {t.questions, t.answered || who.log.size() != askedBefore, t.shown, t.exhausted});
    }
    throw;
  }
  EndTurn(t);
  return t.leaving ? TurnEnd::kLeftGame : TurnEnd::kPlayed;
}

}  // namespace game

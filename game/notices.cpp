/*
 * Puts up the game's message windows over the current screen. RunNotice breaks a text into lines
 * and runs a window without buttons, while ConfirmLeaving builds its own with two. ShowJourneyEnd
 * uses the image blocks its caller passes; the others share noticeBackground and noticeWindow in
 * the game state, so two of them cannot be open at once.
 */
#include "game/notices.h"

#include <string>
#include <vector>

#include "data/country_sets.h"
#include "data/state.h"
#include "game/state.h"
#include "platform/texts.h"
#include "toolkit/frames.h"
#include "toolkit/message_window.h"
#include "toolkit/screen.h"

namespace game {
namespace {

using platform::Text;
using platform::TextId;

// One message window until its close box or Esc, the screen under it going
// on as it was: the text broken for the window's columns, a line every step
// pixels from the first.
void RunNotice(const toolkit::Rect& rect, TextId title, const std::string& text, int columns, int first, int step,
               platform::Image& background, platform::Image& windowBlock) {
  toolkit::Message m{rect, Text(title), {}, {}};
  // Line offsets grow by step: with first 2 and step 12, three lines lie at 2, 14 and 26.
  int offset = first;
  for (const std::string& line : platform::WrapText(text, columns)) {
    m.lines.push_back({offset, line});
    offset += step;
  }
  toolkit::MessageWindow(m, background, windowBlock);
}

// The small notices over the turn screen, 120 pixels wide.
constexpr toolkit::Rect kSmallNotice{100, 70, 220, 130};
constexpr int kSmallColumns = 19;

}  // namespace

void ShowAnswerFirstNotice() {
  State& g = state();
  RunNotice(kSmallNotice, TextId::kNoticeWaitTitle, Text(TextId::kNoticeAnswerFirst), kSmallColumns, 0, 10,
            g.noticeBackground, g.noticeWindow);
}

void ShowJourneyEnd(platform::Image& background, platform::Image& windowBlock) {
  RunNotice({70, 42, 250, 158}, TextId::kJourneyOverTitle, Text(TextId::kJourneyOver), 29, 2, 12, background,
            windowBlock);
}

// Needs a valid p, as it indexes the participants unchecked. The failures quoted are the
// configured limit, not the participant's own count, and a count of exactly 1 takes the singular
// text.
void ShowFailureLimitNotice(int p) {
  const Participant& r = state().participants[p];
  const int limit = data::state().config.failureLimit;
  const std::string failures = Text(limit == 1 ? TextId::kCountFailuresOne : TextId::kCountFailures, {std::to_string(limit)});
  const std::string points = Text(r.points == 1 ? TextId::kCountPointsOne : TextId::kCountPoints, {std::to_string(r.points)});
  State& g = state();
  RunNotice({80, 60, 240, 140}, TextId::kFailureLimitTitle, Text(TextId::kFailureLimit, {failures, points}), 25, 5, 10,
            g.noticeBackground, g.noticeWindow);
}

// The window's result is the number of the button pressed, in the order listed: \"No\" is 1 and
// \"Sí\" is 2. Swapping the buttons would therefore turn the answer round unless the comparison
// changes too.
bool ConfirmLeaving() {
  const std::string sound = data::state().sound.buttonSound;
  const toolkit::Message m{{90, 70, 230, 134},
                           Text(TextId::kLeaveTitle),
                           {{2, Text(TextId::kLeaveAsk)}},
                           {{26, 38, toolkit::CentreCaption(Text(TextId::kButtonNo), 4), sound},
                            {78, 38, toolkit::CentreCaption(Text(TextId::kButtonYes), 4), sound}}};
  State& g = state();
  return toolkit::MessageWindow(m, g.noticeBackground, g.noticeWindow) == 2;
}

void ShowNoGameNotice(NoGame why) {
  State& g = state();
  // The last text also serves as the fallback, so a new NoGame value needs its own case here or it
  // shows the unreadable journey's message.
  const TextId text = why == NoGame::kNoFailuresAllowed     ? TextId::kNoGameNoFailures
                      : why == NoGame::kNoContinent         ? TextId::kNoGameNoContinent
                      : why == NoGame::kSetTooSmall         ? TextId::kNoGameSetTooSmall
                      : why == NoGame::kNoCategory          ? TextId::kNoGameNoCategory
                      : why == NoGame::kSavedJourneyDamaged ? TextId::kNoGameSavedJourney
                                                            : TextId::kNoGameUnreadableJourney;
  // The set's name and the smallest number of countries are passed whichever text was chosen.
  const std::string says = Text(text, {data::CountrySetName(), std::to_string(data::kFewestCountries)});
  RunNotice(kSmallNotice, TextId::kNoGameTitle, says, kSmallColumns, 0, 10, g.noticeBackground, g.noticeWindow);
}

}  // namespace game

#include "game/run_game.h"

#include "data/country_sets.h"
#include "data/saved_journey.h"
#include "data/state.h"
#include "game/character_selection.h"
#include "game/colours.h"
#include "game/continue_button.h"
#include "game/country_list.h"
#include "game/notices.h"
#include "game/results_screen.h"
#include "game/saved_game.h"
#include "game/state.h"
#include "game/turn_control.h"
#include "game/turn_screen.h"
#include "platform/kit/kit.h"
#include "platform/sound/sound.h"
#include "platform/texts.h"
#include "toolkit/buttons.h"
#include "toolkit/frames.h"
#include "toolkit/input.h"
#include "toolkit/screen.h"
#include "toolkit/window.h"

namespace game {
namespace {

void StopMusic() {
  if (data::state().sound.musicActive && platform::SoundStatus(platform::kMusicDevice))
    platform::SoundStop(platform::kMusicDevice);
}

}  // namespace

void ShowNextParticipant(int p, int n) {
  data::State& d = data::state();
  const Participant& r = state().participants[p];
  platform::PaletteFadeBetween(d.panelPalette, d.blackPalette, 0, 255, 40);
  platform::FillScreen(colour::kBlack);
  // Alone, nobody else comes next: the turn is simply the player's.
  const std::string& heading = platform::Text(n == 1 ? platform::TextId::kYourTurn : platform::TextId::kNextParticipant);
  platform::DrawText(colour::kHeadingOnBlack, colour::kBlack, heading, 160 - 3 * static_cast<int>(heading.size()), 20);
  platform::DrawFilledBox(colour::kDarkGrey, 135, 65, 184, 113);
  if (r.character >= 1 && r.character <= 4)
    platform::BlockPutTransparent(colour::kKey, 135, 65, d.portraits[r.character]);
  platform::DrawFilledBox(colour::kNameBox, 135, 114, 184, 125);
  platform::DrawText(colour::kBlack, colour::kNameBox, NameInBox(r.name), NameX(136, r.name), 115);
  toolkit::Bevel(135, 114, 184, 125, toolkit::Edge::kRaised);
  RunContinueButton(160);
}

namespace {

// The next participant after p (0: before the first) who may still take a
// turn, in the order of the table, round and round; 0 when nobody may.
int NextActive(int p, int n) {
  for (int k = 1; k <= n; ++k) {
    const int q = (p + k - 1) % n + 1;
    if (Active(q)) return q;
  }
  return 0;
}

// The turns, each after the next-participant screen, until nobody can go
// on; from a saved journey, first the rest of the turn it was saved in.
// Then the saved journey goes and the results come.
void PlayJourney(int n, const data::SavedJourney* from) {
  toolkit::MouseHide();
  int p = 0;
  if (!from) {
    SaveAfterTurn(0);
  } else if (from->phase == data::TurnPhase::kPlaying) {
    p = from->turn;
    ShowNextParticipant(p, n);
    PlayTurn(p, n, {from->questions, from->answered, from->shown, from->exhausted});
    StopMusic();
  } else if (from->phase == data::TurnPhase::kEnding) {
    p = from->turn;
    FinishSavedTurn(p, from->leaving, from->journeyEnded, RecordStillOwed(from->recordsMark));
    SaveAfterTurn(p);
  } else {
    p = from->turn;
  }
  for (p = NextActive(p, n); p != 0; p = NextActive(p, n)) {
    ShowNextParticipant(p, n);
    PlayTurn(p, n);
    StopMusic();
  }
  data::DeleteJourney();
  ShowResults(n);
}

// The options' settings come back however the journey ends.
struct SavedSettingsInPlay {
  ~SavedSettingsInPlay() { EndSavedSettings(); }
};

}  // namespace

void RunGame() {
  const data::Config& config = data::state().config;
  toolkit::ClearWindowRect();
  // Nobody could ever take a turn: say why instead of a game that ends at once.
  if (config.failureLimit <= 0) {
    ShowNoGameNotice(NoGame::kNoFailuresAllowed);
    return;
  }
  const size_t countries = CountryListFor(config).size();
  if (data::ChosenSet() != data::CountrySet::kContinents && countries < data::kFewestCountries) {
    ShowNoGameNotice(NoGame::kSetTooSmall);
    return;
  }
  if (countries == 0) {
    ShowNoGameNotice(NoGame::kNoContinent);
    return;
  }
  if (!data::AnyCategoryOn(config)) {
    ShowNoGameNotice(NoGame::kNoCategory);
    return;
  }
  const int n = SelectCharacters();
  if (n <= 0) return;

  StartGame(n);
  PlayJourney(n, nullptr);
}

void ContinueJourney() {
  toolkit::ClearWindowRect();
  data::SavedJourney j;
  const data::JourneyFound found = data::LoadJourney(j);
  if (found != data::JourneyFound::kLoaded) {
    // Set aside or unreadable (standard error says which): nothing to go on with.
    if (found == data::JourneyFound::kSetAside) ShowNoGameNotice(NoGame::kSavedJourneyDamaged);
    if (found == data::JourneyFound::kUnreadable) ShowNoGameNotice(NoGame::kSavedJourneyUnreadable);
    return;
  }
  SavedSettingsInPlay settings;
  PutIntoPlay(j);
  PlayJourney(state().participantCount, &j);
}

}  // namespace game

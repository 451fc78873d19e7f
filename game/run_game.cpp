#include "game/run_game.h"

#include "data/country_sets.h"
#include "data/state.h"
#include "game/character_selection.h"
#include "game/colours.h"
#include "game/continue_button.h"
#include "game/country_list.h"
#include "game/notices.h"
#include "game/results_screen.h"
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
  toolkit::MouseHide();
  for (bool played = true; played;) {
    played = false;
    for (int p = 1; p <= n; ++p) {
      if (!Active(p)) continue;
      ShowNextParticipant(p, n);
      PlayTurn(p, n);
      StopMusic();
      played = true;
    }
  }
  ShowResults(n);
}

}  // namespace game

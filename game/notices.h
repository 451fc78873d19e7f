// Small message windows of a game: travelling needs an answer first, the
// whole journey is done, or the configuration leaves nobody able to play.
#pragma once
#include "platform/kit/kit.h"

namespace game {

// "Un momento...": at least one answer before travelling. Closed with its
// close box or Esc; the screen under it comes back unchanged.
void ShowAnswerFirstNotice();

// "VIAJE TERMINADO", in the question window's two blocks.
void ShowJourneyEnd(platform::Image& background, platform::Image& windowBlock);

// "Límite de fallos": participant p has reached the failure limit, and the
// window says so with the points, over the turn screen, before the records.
void ShowFailureLimitNotice(int p);

// "¿Terminar tu viaje?" with "No" (focused) and "Sí": whether the
// participant really leaves the game. Esc, the close box and "No" keep the
// turn screen exactly as it was.
bool ConfirmLeaving();

// Why no game can start: a failure limit of 0, no continent, a country set
// of fewer than four countries, no category of questions enabled, or a
// saved journey that cannot be read.
enum class NoGame { kNoFailuresAllowed,
                    kNoContinent,
                    kSetTooSmall,
                    kNoCategory,
                    kSavedJourneyDamaged,
                    kSavedJourneyUnreadable };
void ShowNoGameNotice(NoGame why);

}  // namespace game

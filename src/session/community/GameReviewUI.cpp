/*
 * Asks a returning adventurer of level 25 or more one question, and requests a review only after a
 * yes.
 */
#include "session/community/GameReviewUI.h"

#include "engine/platform/Prefs.h"
#include "foundation/popups/ModularPopupUI.h"
#include "liveops/levels/Levels.h"
#include "modes/adventure/Adventure.h"
#include "session/services/PlatformServices.h"

namespace {

constexpr const char* SaveKey = "review";

} // namespace

void GameReviewUI::OnStart() {
    if (!Adventure::ReturnedFromAdventure() || Find<Levels>()->GetLevel() < MinLevelToReview || Prefs::Has(SaveKey))
        return;
    // Stored before the popup appears, so leaving without an answer still counts as having been
    // asked.
    Prefs::SetInt(SaveKey, 1);
    Find<ModularPopupUI>()->Show("A quick question", "Are you enjoying Hexbound?", "Yes!", "Not really",
                                 {this, [] { Find<IReviewService>()->RequestReview(); }});
}

/*
 * Puts a star count in front of the usual loot and experience. A win lights the newly earned stars
 * at half-second steps, so three delay the loot by 1.5 seconds; a defeat shows the launched
 * stage's stars at once.
 */
#include "hud/finish/StarsFinishUI.h"

#include "foundation/audio/GameAudio.h"
#include "modes/adventure/Adventure.h"
#include "modes/adventure/AdventureStars.h"

namespace {

constexpr float kStarInterval = 0.5f;

} // namespace

Routine StarsFinishUI::ShowRoutine(bool win, LevelData levelData) {
    m_View.Set("stars", win ? 0 : Find<Adventure>()->GetLaunchedStageStars());
    const int earned = win ? Find<AdventureStars>()->GetStarsToGive() : 0;
    for (int star = 1; star <= earned; ++star) {
        GameAudio::PlaySound("star");
        m_View.Set("stars", star);
        co_await Seconds(kStarInterval);
    }
    ShowLoot();
    co_await ShowExperienceRoutine(levelData);
}

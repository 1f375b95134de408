/*
 * Fills a mode's menu card from its ModeCards data and passes taps on through OnClicked. The
 * constructor sets what stays the same, while Refresh sets what changes with the player's level
 * and progress.
 */
#include "modes/unlocks/LevelLockedButton.h"

#include "liveops/levels/Levels.h"
#include "modes/menu/MenuEntry.h"
#include "modes/unlocks/ModeCards.h"

#include <fmt/format.h>

LevelLockedButton::LevelLockedButton(GameMode mode)
    : View("modes/menu/ModeCard.qml", ModeCards::Get(mode).Dock, ui::Making::WithScene), m_GameMode(mode) {
    const ModeCardData& card = ModeCards::Get(mode);
    Set({{"objectName", MenuEntry::ButtonNameOf(card.Dock)},
         {"title", card.Title},
         {"sprite", card.Sprite},
         {"ramp", card.Ramp}});
    On("tapped", this, [this] { OnClicked.Raise(); });
}

void LevelLockedButton::Refresh(std::string_view progress, bool hasDailyBonus) {
    // With a mode that opens at level 5, a player at level 4 sees "Level 5" in place of the
    // progress; at level 5 the progress appears.
    const bool isLocked = !IsUnlocked();
    Set({{"locked", isLocked},
         {"caption", isLocked ? fmt::format("Level {}", GetLevelToUnlock()) : std::string(progress)},
         {"dailyBonus", hasDailyBonus}});
    Show();
}

bool LevelLockedButton::IsUnlocked() const {
    return Find<Levels>()->GetLevel() >= GetLevelToUnlock();
}

int LevelLockedButton::GetLevelToUnlock() const {
    return ModeCards::GetLevelToUnlock(m_GameMode);
}

#pragma once

#include "contract/GameMode.h"
#include "engine/core/Event.h"
#include "engine/ui/View.h"

/// A mode's card in the main menu, which can't be pressed below the mode's level. The mode's screen keeps one.
class LevelLockedButton : public ui::View {
public:
    Event<> OnClicked;

    /// The widget is named after the mode's dock: "towerButton".
    explicit LevelLockedButton(GameMode mode);

    /// Shows the card. While it is unlocked it wears `progress`, such as "Floor 27", and the daily bonus badge.
    void Refresh(std::string_view progress = {}, bool hasDailyBonus = false);
    bool IsUnlocked() const;
    int GetLevelToUnlock() const;

private:
    GameMode m_GameMode;
};

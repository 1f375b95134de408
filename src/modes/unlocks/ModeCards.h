#pragma once

#include "contract/GameMode.h"

#include <string>
#include <vector>

/// How a mode presents itself in the main menu, and the player level that opens it.
struct ModeCardData {
    GameMode Mode = GameMode::Adventure;
    std::string Dock;
    std::string Title;
    std::string Description;
    std::string Sprite;
    std::string Ramp;
    int LevelToUnlock = 0;
    /// Past this level the mode is no longer news.
    int LastNoticeLevel = 0;
};

/// The cards of content/modes/cards.json.
class ModeCards {
public:
    ModeCards();

    /// The mode must have a card.
    static const ModeCardData& Get(GameMode mode);
    /// 0 for a mode that is always open.
    static int GetLevelToUnlock(GameMode mode);

private:
    static const ModeCardData* Find(GameMode mode);

    std::vector<ModeCardData> m_Cards;
};

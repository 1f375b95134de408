/*
 * Loads the menu cards from content and finds them by mode. Both public lookups go through Find,
 * and they differ in how they treat a mode without a card: Get throws, while GetLevelToUnlock
 * answers 0.
 */
#include "modes/unlocks/ModeCards.h"

#include "engine/content/Content.h"

#include <algorithm>

ModeCards::ModeCards() {
    const ContentNode file = Content::Load("modes/cards.json");
    for (const ContentNode& card : file.Items()) {
        // Description and the two levels may be missing from the file; the other fields are read
        // without a default. A card without LevelToUnlock is open from the start.
        m_Cards.push_back({.Mode = card.Get<GameMode>("Mode"),
                           .Dock = card.Get<std::string>("Dock"),
                           .Title = card.Get<std::string>("Title"),
                           .Description = card.Get<std::string>("Description", ""),
                           .Sprite = card["Sprite"].Sprite(),
                           .Ramp = card.Get<std::string>("Ramp"),
                           .LevelToUnlock = card.Get("LevelToUnlock", 0),
                           .LastNoticeLevel = card.Get("LastNoticeLevel", 0)});
    }
    file.RejectUnreadFields();
}

const ModeCardData& ModeCards::Get(GameMode mode) {
    const ModeCardData* card = Find(mode);
    if (!card)
        throw ContentError("modes/cards.json has no card for " + EnumName(mode));
    return *card;
}

int ModeCards::GetLevelToUnlock(GameMode mode) {
    const ModeCardData* card = Find(mode);
    return card ? card->LevelToUnlock : 0;
}

const ModeCardData* ModeCards::Find(GameMode mode) {
    const auto& cards = Content::Catalog<ModeCards>().m_Cards;
    // The first card wins if a mode is listed twice. The pointer refers into the catalog's own
    // vector.
    const auto found = std::ranges::find(cards, mode, &ModeCardData::Mode);
    return found == cards.end() ? nullptr : &*found;
}

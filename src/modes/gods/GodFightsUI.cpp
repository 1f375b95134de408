/*
 * Fills the shared mode page from the god-fight list. The page works with plain indexes, and each
 * one is a position in that list, so entries, details and launch all refer to the same fight.
 */
#include "modes/gods/GodFightsUI.h"

#include "ai/entity/AIEntityTemplate.h"
#include "engine/core/Enum.h"
#include "modes/gods/GodFights.h"

GodFightsUI::GodFightsUI() : ModePageUI(GameMode::GodFight, GodFights::TicketCost) {}

std::vector<ModePageEntry> GodFightsUI::GetEntries() const {
    std::vector<ModePageEntry> entries;
    // One entry for each fight, in list order; leaving one out would shift the indexes used by
    // GetDetails and Launch.
    for (const GodFight& fight : GodFights::GetFights())
        entries.push_back({.Name = fight.Name, .Portrait = fight.GodTemplate->GetHeadSprite()});
    return entries;
}

ModePageDetails GodFightsUI::GetDetails(int index) const {
    // The loot shown below uses the mode name and fight id that ModeLoot::Roll also sends for a
    // god fight.
    const GodFight& fight = GodFights::GetFights().at(index);
    return {.Description = fight.Description,
            .Backdrop = fight.Backdrop,
            .Figures = {fight.GodTemplate->GetSprite()},
            .Note = {},
            .Loot = PossibleLootUI::FromTable(EnumName(GameMode::GodFight), std::to_string(fight.Id), 0)};
}

std::vector<std::string> GodFightsUI::GetHelp() const {
    return {"Fight against the gods. Each god has unique mechanics and playstyle.",
            "Events will trigger during the fight which will affect the match."};
}

void GodFightsUI::Launch(int index) {
    Find<GodFights>()->Launch(GodFights::GetFights().at(index));
}

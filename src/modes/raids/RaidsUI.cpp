/*
 * Supplies the mode page with the raids and starts the chosen one. `GetEntries` keeps the order of
 * `Raids::GetRaids()`, so the index that `GetDetails` and `Launch` receive is a position in that
 * same list. Filtering or sorting the entries would break this.
 */
#include "modes/raids/RaidsUI.h"

#include "ai/entity/AIEntityTemplate.h"
#include "board/tiles/Environments.h"
#include "contract/GameConfigurations.h"
#include "engine/core/Enum.h"
#include "modes/launch/ModeLoot.h"
#include "modes/raids/Raids.h"

RaidsUI::RaidsUI() : ModePageUI(GameMode::Raid, GameConfigurations::RaidTicketPrice) {}

std::vector<ModePageEntry> RaidsUI::GetEntries() const {
    std::vector<ModePageEntry> entries;
    // The portrait is the head of the raid's boss, which is the first enemy of its last room.
    for (const Raid& raid : Raids::GetRaids())
        entries.push_back(
            {raid.Name, raid.GetBoss().GetHeadSprite(), raid.MinLevel, fmt::format("Level {}", raid.MinLevel)});
    return entries;
}

ModePageDetails RaidsUI::GetDetails(int index) const {
    const Raid& raid = Raids::GetRaids().at(index);
    // A row without a bound has a Min of -1, which would read as a count of rooms below none.
    const auto rooms = [](const LootTableItem& row) { return fmt::format("\nClear {} rooms", std::max(0, row.Min)); };
    // The loot table goes by the raid's `Id` as text, so the first raid reads table "0". The note
    // is worked out at each call, so it follows the daily bonus as it stands then.
    return {.Description = raid.GetDescription(),
            .Backdrop = Environments::GetLook(raid.Environment).Backdrop,
            .Figures = {raid.GetBoss().GetSprite()},
            .Note = ModeLoot::GetBonusText(ModeLoot::GetDailyBonus(GameMode::Raid)),
            .Loot = PossibleLootUI::FromTable(EnumName(GameMode::Raid), std::to_string(raid.Id), 0, rooms)};
}

std::vector<std::string> RaidsUI::GetHelp() const {
    // The number of rooms is written out here, so it has to be changed along with
    // `ModeExperience::RaidRooms`.
    return {"A raid consists of 10 rooms that you have to clear in order to win.",
            "Player's health or skills won't reset between rooms.",
            "Each raid has unique mechanics that you have to take into consideration."};
}

void RaidsUI::Launch(int index) {
    // The base has taken the tickets by now, so this only has to enter the raid.
    Find<Raids>()->LaunchRaid(Raids::GetRaids().at(index));
}

/*
 * Loads and shows another player's profile in two requests: `Show` asks for the profile,
 * `SetProfile` fills in the card and ratings and asks for the gear and look, and `SetEquipment`
 * draws the hero and the slots. Both requests hang on the same `m_Request`, which the next `Show`
 * replaces. The parsed items stay in `m_Items`, where the tooltips find them later.
 */
#include "social/profile/BackendProfileUI.h"

#include "contract/GameStatics.h"
#include "contract/JsonText.h"
#include "engine/core/Enum.h"
#include "entities/equipment/HeroSprite.h"
#include "foundation/tooltips/TooltipUI.h"
#include "hero/barber/Barber.h"
#include "items/cells/InventoryItemUI.h"
#include "items/equipment/Equipment.h"
#include "multiplayer/leagues/PvpLeagues.h"
#include "session/gateway/BackendAPI.h"
#include "social/profile/ProfileBaseUI.h"

using namespace GameStatics;

namespace {

std::string GetCellName(WearableSlot slot) {
    return "profile" + EnumName(slot);
}

ui::Props DescribeRating(const PlayerProfile& profile, const char* statistic) {
    const int elo = ProfileBaseUI::GetStatisticValue(statistic, profile);
    return {{"score", elo}, {"league", PvpLeagues::GetLeague(elo).Icon}};
}

} // namespace

// Wraps a step in two callbacks: the outer one is tied to `m_Request` and the inner one to the
// dialog, so the step depends on both still being there. Needs a live `m_Request`, so `Show` must
// have run first.
template <typename Result>
Callback<const Result&> BackendProfileUI::Then(void (BackendProfileUI::*step)(const Result&)) {
    return {&*m_Request, [self = Callback<const Result&>(this, step)](const Result& result) { self(result); }};
}

ErrorCallback BackendProfileUI::Failing() {
    return {&*m_Request, [self = Callback<>(this, [this] { ShowStatus("Failed to get profile"); })] { self(); }};
}

void BackendProfileUI::OnCreate() {
    m_Slots.On("inspected", this, &BackendProfileUI::ShowTooltip);
}

void BackendProfileUI::Show(const std::string& backendId) {
    // Replacing the tracker cuts off the callbacks of the previous call. It must come before
    // `Then` and `Failing`, which dereference it.
    m_Request.emplace();
    // Clears the last player's card, which would otherwise stand there during the fetch.
    m_View.Set("player", ui::Props{});
    ShowStatus("Fetching...");
    ShowDialog();
    Find<BackendAPI>()->GetPlayerProfile(backendId, Then(&BackendProfileUI::SetProfile), Failing());
}

void BackendProfileUI::ShowStatus(std::string_view text) {
    m_View.Set("status", text);
}

void BackendProfileUI::SetProfile(const PlayerProfile& profile) {
    m_View.Set({{"player", ProfileBaseUI::Describe(profile)},
                {"classic", DescribeRating(profile, KEY_ELO_SCORE)},
                {"skill", DescribeRating(profile, KEY_ELO_SCORE_SKILL)}});
    // Stops before the second request; the card and ratings set above stay beside the message.
    if (ProfileBaseUI::GetStatisticValue(KEY_EXPERIENCE, profile) <= 0)
        return ShowStatus("Profile version is too old");
    Find<BackendAPI>()->GetUserReadOnlyData(profile.BackendId, {KEY_EQUIPMENT, KEY_SKIN},
                                            Then(&BackendProfileUI::SetEquipment), Failing());
}

void BackendProfileUI::SetEquipment(const DataResult& records) {
    // Stored before anything else is built, as `FindWorn` below searches `m_Items`.
    m_Items = Find<Equipment>()->ParseEquippedItems(records.Find(KEY_EQUIPMENT).value_or(""), false);
    const auto look = ParseRecord<CharacterVisualsData>(records.Find(KEY_SKIN).value_or(""));

    std::vector<const WearableItem*> worn;
    int gearScore = 0;
    for (const WearableItemData& item : m_Items) {
        worn.push_back(item.Item);
        gearScore += item.GetGearScore();
    }
    std::vector<ui::Props> cells;
    // Each slot gets a cell, in the enum's order, with an empty one where nothing is worn.
    // `ShowTooltip` turns a cell's index straight back into a slot, so the enum's values must run
    // from 0 without gaps.
    for (const WearableSlot slot : EnumValues<WearableSlot>()) {
        const WearableItemData* item = FindWorn(slot);
        cells.push_back({{"name", GetCellName(slot)}, {"cell", item ? InventoryItemUI::Describe(*item) : ui::Props{}}});
    }
    m_Slots.SetRows(cells);
    // A missing or unreadable look falls back to the default visuals, so the hero is still drawn
    // with the gear.
    m_View.Set({{"hero", HeroSprite::Compose(Barber::ConvertToVisuals(look.value_or(CharacterVisualsData{})), worn)},
                {"gearScore", gearScore}});
    // Empty text takes away "Fetching...".
    ShowStatus({});
}

// The pointer leads into `m_Items` and holds only until the next profile's gear replaces them;
// null means an empty slot.
const WearableItemData* BackendProfileUI::FindWorn(WearableSlot slot) const {
    const auto item = std::ranges::find(m_Items, slot, [](const WearableItemData& worn) { return worn.Item->Slot; });
    return item == m_Items.end() ? nullptr : &*item;
}

void BackendProfileUI::ShowTooltip(int index) {
    const auto slot = static_cast<WearableSlot>(index);
    // Finds the cell on screen by the name that `SetEquipment` gave it, so both must use
    // `GetCellName`.
    const std::optional<Rect> cell = ui::Locate(GetCellName(slot));
    // An empty slot or a cell that can't be located shows no tooltip.
    if (const WearableItemData* item = FindWorn(slot); item && cell)
        Find<TooltipUI>()->Show(item->GetTooltipTitleData(), item->GetTooltipData(), *cell);
}

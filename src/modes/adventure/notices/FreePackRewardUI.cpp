/*
 * Offers several packs and grants the one picked. The panel opens shortly after the region's win
 * is announced, or from the adventure's row of notices, and both ways go through Show. Whether the
 * offer is over is read from the packs themselves by IsPackGiven, on which Show, SelectClick and
 * the notice's test all rely.
 */
#include "modes/adventure/notices/FreePackRewardUI.h"

#include "foundation/tooltips/TooltipUI.h"
#include "modes/adventure/Adventure.h"
#include "modes/adventure/map/AdventureUI.h"
#include "modes/adventure/notices/AdventureNotifyUI.h"
#include "rewards/obtainables/ContainerItems.h"
#include "rewards/obtainables/UnlockItems.h"
#include "rewards/presentation/ObtainItemUI.h"
#include "rewards/tile/LootItemUI.h"
#include "session/services/CustomAnalytics.h"

#include <algorithm>

namespace {

// Counted from OnNewAreaUIUnlocked, which AdventureUI raises right after starting the unlock
// sound.
constexpr float kAfterBannerSeconds = 2.6f;

// The cast isn't checked, so every entry of FreePacks has to be a bundle.
const Obtainables& GetContents(const Obtainable& pack) {
    return pack->As<ObtainableBundleItem>()->Items;
}

bool IsWaiting() {
    return Find<Adventure>()->GetRegionData(AdventureRegion::Dodezi_1).IsCompleted(Difficulty::Normal) &&
           !FreePackRewardUI::IsPackGiven();
}

} // namespace

void FreePackRewardUI::OnCreate() {
    m_Packs.On("picked", this, &FreePackRewardUI::SelectClick);
    m_Packs.On("inspect", this, &FreePackRewardUI::InspectSkill);
    Find<AdventureUI>()->OnNewAreaUIUnlocked.Subscribe(this, [this](AdventureRegion region) {
        if (region == AdventureRegion::Dodezi_1)
            After(kAfterBannerSeconds, [this] { Show(); });
    });
    // A player who closes the panel, or the game, without choosing can come back to it.
    Find<AdventureNotifyUI>()->Add("freePackNotice", IsWaiting, {this, &FreePackRewardUI::Show});
}

void FreePackRewardUI::Show() {
    // Also covers the delayed call: the player may have taken a pack through the notice before the
    // wait ran out.
    if (IsPackGiven())
        return;
    std::vector<ui::Props> rows;
    for (const Obtainable& pack : Campaign::Get().FreePacks) {
        rows.push_back({{"name", pack->GetName()},
                        {"sprite", pack->GetIcon()},
                        {"contents", LootItemUI::Rows(GetContents(pack), {.MarkOwned = true})}});
    }
    m_Packs.SetRows(rows);
    ShowDialog();
}

// One pack that is no longer available ends the offer for all of them.
bool FreePackRewardUI::IsPackGiven() {
    return std::ranges::any_of(Campaign::Get().FreePacks, [](const Obtainable& pack) { return !pack->IsAvailable(); });
}

// A second pick, from a panel still on screen, grants nothing: the pack is given once.
void FreePackRewardUI::SelectClick(int index) {
    Hide();
    if (!IsPackGiven()) {
        const Obtainable& pack = Campaign::Get().FreePacks.at(index);
        Find<ObtainItemUI>()->ShowObtained(pack);
        pack->Obtain();
        // Comes after Obtain, so that IsWaiting finds the pack given and the notice goes away.
        Find<AdventureNotifyUI>()->RefreshItems();
    }
    CustomAnalytics::CreateCustomEvent("FreePick_ " + std::to_string(index));
}

// The arguments are the pack's index, the item's index within it and the name of the widget to
// place the card by: 1 and 2 mean the third item of the second pack. Items other than skills show
// nothing, and a widget that can't be located gives an empty rectangle.
void FreePackRewardUI::InspectSkill(const ui::Value::Array& arguments) const {
    const Obtainable& item = GetContents(Campaign::Get().FreePacks.at(arguments.at(0).Int())).at(arguments.at(1).Int());
    if (const auto* skill = item->As<ObtainableSkillItem>())
        Find<TooltipUI>()->ShowSkillCard(*skill->RewardSkill, ui::Locate(arguments.at(2).Text()).value_or(Rect{}));
}

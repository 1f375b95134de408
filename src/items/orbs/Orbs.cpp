/*
 * Holds the player's orb recipes with their crafted marks, and the craft prices, both read from
 * the login payload. Newly unlocked recipes are added locally at once and sent to the backend in
 * one save, while a craft changes the local rows and ores after the server agrees. Queries that
 * return orbs resolve ids through PassiveCatalog and skip rows whose id it does not know.
 */
#include "items/orbs/Orbs.h"

#include "contract/GameStatics.h"
#include "contract/JsonText.h"
#include "foundation/settings/NewUIHelper.h"
#include "items/ores/Ores.h"
#include "multiplayer/feed/EventFeed.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"
#include "skills/passives/PassiveCatalog.h"

void Orbs::OnCreate() {
    Find<BackendAuthentication>()->SubscribePayload(this, &Orbs::OnAuthenticated);
}

void Orbs::OnAuthenticated(const CombinedInfo& info) {
    // A missing or unreadable record counts as empty: no prices, so no orb can be afforded, and no
    // rows, which leads to the transfer below.
    m_CraftPrices = ParseRecord<OrbCraftPrices>(info.FindTitleData(GameStatics::KEY_ORB_CRAFT_PRICES).value_or(""))
                        .value_or(OrbCraftPrices());
    m_OrbsData =
        ParseRecord<OrbsData>(info.FindReadOnlyData(GameStatics::KEY_ORBS).value_or("")).value_or(OrbsData()).Data;
    if (m_OrbsData.empty()) {
        TransferLegacyRecords(info.FindUserData(GameStatics::KEY_UNLOCKED_RECIPES).value_or(""),
                              info.FindUserData(GameStatics::KEY_UNLOCKED_PASSIVES).value_or(""));
    }
}

// Builds the rows from two id lists: the recipes decide which rows exist, the crafted list only
// sets their mark. Recipes 3, 5, 5 with crafted 5 give 3 as uncrafted and 5 as crafted, if both
// ids name orbs. It expects m_OrbsData to be empty, as the save at the end sends all of it.
void Orbs::TransferLegacyRecords(std::string_view recipes, std::string_view crafted) {
    const std::vector<int> craftedIds = GameStatics::ParseIds(crafted);
    for (const int id : GameStatics::ParseIds(recipes)) {
        // Once only: a second row of an id would list its orb twice.
        if (GetOrb(id) && !IsOrbUnlocked(id))
            m_OrbsData.push_back({id, std::ranges::count(craftedIds, id) > 0});
    }
    SaveUnlockedOrbs({m_OrbsData});
}

const PassiveSkill* Orbs::GetOrb(int id) {
    return PassiveCatalog::Instance().Find(id);
}

bool Orbs::IsOrbUnlocked(int orbId) const {
    return std::ranges::count(m_OrbsData, orbId, &OrbDataItem::Id) > 0;
}

bool Orbs::IsOrbCrafted(int orbId) const {
    const auto row = std::ranges::find(m_OrbsData, orbId, &OrbDataItem::Id);
    return row != m_OrbsData.end() && row->IsCrafted;
}

// An empty list counts as crafted.
bool Orbs::AreOrbsCrafted(const std::vector<int>& orbIds) const {
    return std::ranges::all_of(orbIds, [&](int id) { return !GetOrb(id) || IsOrbCrafted(id); });
}

bool Orbs::HasNewRecipe() const {
    return std::ranges::any_of(GetUnlockedRecipesAndOrbs(),
                               [](const OrbData& row) { return NewUIHelper::IsNewRecipe(row.Orb->Id); });
}

std::vector<const PassiveSkill*> Orbs::GetCraftedOrbs() const {
    std::vector<const PassiveSkill*> orbs;
    for (const OrbData& row : GetUnlockedRecipesAndOrbs()) {
        if (row.IsCrafted)
            orbs.push_back(row.Orb);
    }
    return orbs;
}

// The rows returned never hold a null orb, which HasNewRecipe and the orbs grid rely on.
std::vector<OrbData> Orbs::GetUnlockedRecipesAndOrbs() const {
    std::vector<OrbData> rows;
    for (const OrbDataItem& row : m_OrbsData) {
        if (const PassiveSkill* orb = GetOrb(row.Id))
            rows.push_back({orb, row.IsCrafted});
    }
    return rows;
}

std::vector<int> Orbs::GetLockedRecipes(Rarity rarity, const std::vector<int>& filteredOrbIds) const {
    std::vector<int> ids;
    for (const PassiveSkill* orb : PassiveCatalog::Instance().All()) {
        if (!orb->IsDisabled && orb->Rarity == rarity && !IsOrbUnlocked(orb->Id) &&
            std::ranges::count(filteredOrbIds, orb->Id) == 0)
            ids.push_back(orb->Id);
    }
    return ids;
}

bool Orbs::CanAfford(int orbId) const {
    const OrbCraftPrice* price = GetCraftPrice(orbId);
    return price && Find<Ores>()->HasEnoughOres(price->Prices);
}

void Orbs::UnlockRecipes(const std::vector<int>& ids) {
    OrbsData unlocked;
    for (const int id : ids) {
        const PassiveSkill* orb = GetOrb(id);
        // The server refuses a save that names a recipe it does not know, and with it every real recipe beside it.
        if (!orb || IsOrbUnlocked(id))
            continue;
        // Added inside the loop, so that an id given twice is caught by IsOrbUnlocked on its
        // second turn. With 7 owned, the ids 7, 9, 9 add and send just 9.
        m_OrbsData.push_back({id, false});
        unlocked.Data.push_back({id, false});
        NewUIHelper::SetRecipeAsNew(id);
        EventFeed::Announce(" found ", orb->PassiveName, orb->Rarity);
    }
    SaveUnlockedOrbs(unlocked);
}

void Orbs::SaveUnlockedOrbs(const OrbsData& rows) {
    if (!rows.Data.empty())
        Find<BackendAPI>()->CloudUnlockOrbs(FormatRecord(rows));
}

void Orbs::CraftOrb(int id, Callback<bool> onResult) {
    // An orb already crafted is answered with false at once, without a request.
    if (IsOrbCrafted(id)) {
        onResult(false);
        return;
    }
    const auto apply = [this, id, onResult](const CloudAnswer& answer) {
        // The local change comes before the callback, so that whoever is told of success already
        // sees the orb as crafted and the ores paid.
        if (answer.IsSuccess())
            ApplyCraft(id);
        onResult(answer.IsSuccess());
    };
    Find<BackendAPI>()->CloudCraftOrb(id, {this, apply});
}

void Orbs::ApplyCraft(int id) {
    if (const auto row = std::ranges::find(m_OrbsData, id, &OrbDataItem::Id); row != m_OrbsData.end())
        row->IsCrafted = true;
    if (const OrbCraftPrice* price = GetCraftPrice(id))
        Find<Ores>()->SubtractOresLocal(price->Prices);
}

Held Orbs::Keep() {
    return KeepValue(this, &Orbs::m_OrbsData, [](Orbs&) {});
}

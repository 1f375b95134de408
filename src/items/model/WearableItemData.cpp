/*
 * Holds what can differ between copies of a kind, namely rarity, tier and socketed orbs, and reads
 * the rest through Item. That is a plain pointer, so the kind must outlive the copy. The
 * constructor takes the number of sockets from the kind, and the methods that attach or remove
 * orbs only overwrite entries, with EmptySocket marking a free one. Stats and score are worked out
 * at each call, so an upgrade has nothing else to update.
 */
#include "items/model/WearableItemData.h"

#include "contract/ItemPrices.h"
#include "foundation/text/Strings.h"
#include "skills/passives/PassiveCatalog.h"

#include <algorithm>

namespace {

constexpr int kTierSetPriority = 4;

std::vector<std::string> DescribeOrbs(const std::vector<int>& first, const std::vector<int>& second) {
    std::vector<std::string> lines;
    for (const std::vector<int>* ids : {&first, &second}) {
        for (const int id : *ids) {
            // Unknown ids give no line. Callers pass m_Sockets with its empty entries, so
            // EmptySocket must never be the id of an orb.
            if (const PassiveSkill* orb = PassiveCatalog::Instance().Find(id))
                lines.push_back(orb->GetShortDescription());
        }
    }
    return lines;
}

} // namespace

WearableItemData::WearableItemData(const WearableItem& kind)
    : WearableItemData(kind, kind.BaseRarity, ItemPrices::kBaseTier) {}

// Sockets start out empty, even with an instance id; stored orbs have to be attached afterwards.
WearableItemData::WearableItemData(const WearableItem& kind, ::Rarity rarity, int tier, std::string instanceId)
    : Item(&kind),
      Rarity(rarity),
      Tier(tier),
      ItemInstanceId(std::move(instanceId)),
      m_Sockets(kind.Sockets, WearableItem::EmptySocket) {}

std::string WearableItemData::GetName() const {
    return Item->HasTierSet() ? Item->Name + " (" + Strings::ToRomanNumeral(Tier) + ")" : Item->Name;
}

int WearableItemData::GetSortPriority() const {
    return Item->HasTierSet() ? kTierSetPriority : static_cast<int>(Rarity);
}

bool WearableItemData::IsUpgradeable() const {
    // Below Heroic every kind can still rise in rarity; at Heroic only a tier set goes on, until
    // its highest tier.
    return Rarity != ::Rarity::Heroic || (Item->HasTierSet() && Tier < ItemPrices::kMaxTier);
}

bool WearableItemData::IsTierUpgradeNext() const {
    return Rarity == ::Rarity::Heroic && Item->HasTierSet();
}

void WearableItemData::UpgradeRarity() {
    Rarity = GetNextRarity(Rarity);
}

void WearableItemData::UpgradeTier() {
    Tier = std::min(ItemPrices::kMaxTier, Tier + 1);
}

WearableItemData WearableItemData::PreviewUpgrade() const {
    WearableItemData next = *this;
    // At Heroic and the highest tier UpgradeTier changes nothing, and the preview equals this
    // copy. Whether there is a next upgrade is for IsUpgradeable to say.
    IsTierUpgradeNext() ? next.UpgradeTier() : next.UpgradeRarity();
    return next;
}

bool WearableItemData::IsValidSocketSlot(int slot) const {
    return slot >= 0 && slot < std::ssize(m_Sockets);
}

bool WearableItemData::IsOrbAttached(int orbId) const {
    // Only sockets are searched; the kind's static orbs do not count.
    return std::ranges::count(m_Sockets, orbId) > 0;
}

void WearableItemData::AttachOrb(int orbId) {
    const auto empty = std::ranges::find(m_Sockets, WearableItem::EmptySocket);
    if (empty != m_Sockets.end() && !IsOrbAttached(orbId))
        *empty = orbId;
}

void WearableItemData::AttachOrb(int slot, int orbId) {
    // Other sockets are not searched for the orb, so a caller that wants it only once has to check
    // IsOrbAttached first.
    if (IsValidSocketSlot(slot))
        m_Sockets[slot] = orbId;
}

void WearableItemData::DetachOrb(int orbId) {
    std::ranges::replace(m_Sockets, orbId, WearableItem::EmptySocket);
}

void WearableItemData::ClearOrbs() {
    std::ranges::fill(m_Sockets, WearableItem::EmptySocket);
}

void WearableItemData::SetOrbs(const std::vector<int>& orbIds) {
    if (orbIds.size() > m_Sockets.size())
        return;
    // Orbs join those already attached: {5, empty} with orb 7 becomes {5, 7}. To replace the whole
    // set, call ClearOrbs first.
    for (const int orbId : orbIds)
        AttachOrb(orbId);
}

std::vector<int> WearableItemData::GetOrbIds(bool staticOrbs) const {
    std::vector<int> ids = m_Sockets;
    // Positions no longer match socket slots after this: sockets {empty, 7} with static orb 3 give
    // {7, 3}, or {7} without static orbs.
    std::erase(ids, WearableItem::EmptySocket);
    if (staticOrbs)
        ids.insert(ids.end(), Item->StaticOrbIds.begin(), Item->StaticOrbIds.end());
    return ids;
}

std::vector<std::string> WearableItemData::GetOrbsStatsStrings() const {
    return DescribeOrbs(Item->StaticOrbIds, m_Sockets);
}

std::string WearableItemData::GetOrbsStatsString() const {
    // Socketed orbs come first here, unlike in GetOrbsStatsStrings, and the count of empty sockets
    // goes above them all.
    std::vector<std::string> lines = DescribeOrbs(m_Sockets, Item->StaticOrbIds);
    if (const auto empty = std::ranges::count(m_Sockets, WearableItem::EmptySocket); empty > 0)
        lines.insert(lines.begin(), "Sockets: " + std::to_string(empty));
    return ObscuredStats::CreateDetailsString(lines, false);
}

std::vector<TooltipData> WearableItemData::GetTooltipData() const {
    std::vector<TooltipData> paragraphs{{GetSlotString(), GetItemStats().ToColoredTextIconString(false)}};
    // Empty sockets are enough for this paragraph, so that a player sees there is room for orbs.
    if (!m_Sockets.empty() || !Item->StaticOrbIds.empty())
        paragraphs.push_back({"Orbs", GetOrbsStatsString(), Rarity});
    return paragraphs;
}

TooltipTitleData WearableItemData::GetTooltipTitleData() const {
    return {GetName(), GetGearScore(), Rarity};
}

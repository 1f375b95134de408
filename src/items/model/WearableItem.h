#pragma once

#include "items/model/ItemStats.h"
#include "items/model/WearableSlot.h"
#include "rewards/obtainables/ObtainableItem.h"

/// How a main-hand kind is held, which decides how its wearer strikes.
enum class WeaponStance { Sword, Staff, Bow, TwoHanded };

/// One kind of thing that a hero can wear.
class WearableItem : public ObtainableItem {
public:
    static constexpr int EmptySocket = -1;
    static constexpr int MaxSockets = 2;

    std::string Name;
    WearableSlot Slot = WearableSlot::Head;
    Rarity BaseRarity = Rarity::Common;
    ::TierSet TierSet = ::TierSet::None;
    GrowingStats Stats;
    int Sockets = 0;
    bool IsTwoHanded = false;
    bool ChestItem = false;
    /// The orbs that every copy carries, outside its sockets.
    std::vector<int> StaticOrbIds;

    std::string IconSprite;
    /// The icon's size in item cells, where its slot does not set one.
    float Scale = 1;
    /// Its layer on the hero's figure, and the one behind the body; either may be empty.
    std::string WornSprite;
    std::string WornBackSprite;
    bool HideHair = false;
    WeaponStance Stance = WeaponStance::Sword;
    /// How the worn layer is sized and turned on the figure, about the middle of the drawing; see `HeroSprite`.
    float ItemScale = 1;
    float ItemRotation = 0;
    /// An off-hand kind that is strapped to the arm rather than held.
    bool IsShield = false;

    /// The key of the kind in the catalog, the inventory and every stored record.
    std::string GetId() const { return std::to_string(Id); }
    bool HasTierSet() const { return TierSet != ::TierSet::None; }
    ObscuredStats GetStats(Rarity rarity, int tier) const;
    int GetGearScore(Rarity rarity, int tier) const;
    std::string GetSlotString() const;

    ObtainableKind GetKind() const override { return ObtainableKind::Wearable; }
    std::string GetIcon() const override { return IconSprite.empty() ? WornSprite : IconSprite; }
    std::string GetName() const override { return Name; }
    std::string GetInfoDescription() const override { return Name; }
    std::string GetObtainedDescription(bool success) const override;
    int GetAmount() const override { return 1; }
    bool Obtain(bool save = true) const override;
    bool IsOwned() const override;
    std::vector<TooltipData> GetTooltipData() const override;
    TooltipTitleData GetTooltipTitleData() const override;
    std::string GetCatalogId() const override { return GetId(); }
    Rarity GetRarity() const override { return BaseRarity; }
};

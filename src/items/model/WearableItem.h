#pragma once

#include "items/model/ItemStats.h"
#include "items/model/WearableSlot.h"
#include "rewards/obtainables/ObtainableItem.h"

/// How a main-hand kind is held, which decides how its wearer strikes.
enum class WeaponStance { Sword, Staff, Bow, TwoHanded };

/// What a kind draws at one place of the figure.
struct WearableSprite {
    WearableEquipSlot Slot = WearableEquipSlot::Head;
    std::string Sprite;
};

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
    /// What it draws on the hero's figure, place by place; the first place of a main-hand kind gives its stance.
    std::vector<WearableSprite> WearableSprites;
    bool HideHair = false;
    /// How the worn sprites are sized and turned on the figure, about the middle of the drawing; see `HeroSprite`.
    float ItemScale = 1;
    float ItemRotation = 0;

    /// The key of the kind in the catalog, the inventory and every stored record.
    std::string GetId() const { return std::to_string(Id); }
    bool HasTierSet() const { return TierSet != ::TierSet::None; }
    ObscuredStats GetStats(Rarity rarity, int tier) const;
    int GetGearScore(Rarity rarity, int tier) const;
    std::string GetSlotString() const;
    /// The first of its sprites drawn at that place; none when it draws nothing there.
    const WearableSprite* GetSkinSprite(WearableEquipSlot slot) const;
    /// How it is held, from the place of its first sprite: a sword's unless that is a staff's, a bow's or both hands'.
    WeaponStance GetStance() const;

    ObtainableKind GetKind() const override { return ObtainableKind::Wearable; }
    std::string GetIcon() const override;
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

#pragma once

#include "items/model/ItemStats.h"
#include "rewards/obtainables/ObtainableItem.h"
#include "skills/CompanionSkill.h"

/// One kind of ally that the hero can summon and control in battle.
class Companion : public ObtainableItem {
public:
    std::string Name;
    ::Rarity Rarity = ::Rarity::Common;
    bool IsChestReward = false;
    /// Of its head in list cells and reward tiles.
    float HeadScale = 1;
    GrowingStats Stats;
    std::vector<CompanionSkill> Skills;
    const ScriptableSkill* SummonSkill = nullptr;
    /// The id of the entity template that `SummonSkill` summons.
    std::string TemplateId;

    /// "companion_3": its key in the catalog and the backend's inventory.
    std::string GetId() const;
    /// The whole figure; the icon is its head.
    std::string GetSprite() const;
    /// At level 1.
    const ObscuredStats& GetStats() const { return Stats.Base; }

    ObtainableKind GetKind() const override { return ObtainableKind::Companion; }
    std::string GetIcon() const override;
    std::string GetName() const override { return Name; }
    std::string GetInfoDescription() const override { return "Companion, can be controlled in battle"; }
    std::string GetObtainedDescription(bool success) const override;
    int GetAmount() const override { return 1; }
    bool Obtain(bool save = true) const override;
    bool IsOwned() const override;
    std::vector<TooltipData> GetTooltipData() const override;
    std::string GetCatalogId() const override { return GetId(); }
    ::Rarity GetRarity() const override { return Rarity; }
};

/// Every kind of companion in content/companions, as the designers wrote it.
class CompanionCatalog {
public:
    CompanionCatalog();

    static const CompanionCatalog& Instance();

    const std::vector<Companion>& All() const { return m_Companions; }
    const Companion* Find(int id) const;

private:
    std::vector<Companion> m_Companions;
};

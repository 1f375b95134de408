#pragma once

#include "foundation/tooltips/TooltipData.h"
#include "hero/companions/Companion.h"

/// A companion at the level that its owner has raised it to.
struct CompanionData {
    const ::Companion* Companion = nullptr;
    int Level = 1;
    /// Empty until the backend has answered for a companion won in this run.
    std::string ItemInstanceId{};

    ObscuredStats GetStats(int level) const { return Companion->Stats.After(level - 1); }
    ObscuredStats GetStats() const { return GetStats(Level); }
    std::vector<const ScriptableSkill*> GetUnlockedSkills() const;
    bool IsMaxLevel() const;
    /// One level up, never past the highest.
    void UpgradeLevel();
    /// In gold.
    int GetLevelUpPrice() const;
    /// "4. Level"
    std::string GetLevelText() const;

    std::vector<TooltipData> GetTooltipData() const;
    TooltipTitleData GetTooltipTitleData() const;
};

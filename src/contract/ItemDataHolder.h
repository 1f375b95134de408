#pragma once

#include "contract/JsonRecord.h"
#include "contract/Rarity.h"
#include "contract/TierSet.h"

#include <vector>

/// One line of stats, as the catalog and stored records hold it. A fraction of 0.1 is ten per cent.
struct ItemDataHolder {
    float PhysicalDamage = 0;
    float MagicalDamage = 0;
    float Critical = 0;
    int Healing = 0;
    int Range = 0;
    int HP = 0;
    int MP = 0;
    int AP = 0;
    int Summons = 0;
    int MagicFind = 0;
    float PhysicalResistance = 0;
    float MagicalResistance = 0;
    float NeutralResistance = 0;

    // Only the base line of a kind carries these.
    bool LootItem = false; ///< Chests never give it.
    int Sockets = 0;
    bool TwoHanded = false;
    ::TierSet TierSet = ::TierSet::None;
    ::Rarity Rarity = ::Rarity::Common;
};
DECLARE_JSON_RECORD(ItemDataHolder);

/// A companion's skill and the level that unlocks it.
struct CompanionSkillData {
    int SkillId = 0;
    int Level = 0;
};
DECLARE_JSON_RECORD(CompanionSkillData);

/// The catalog's custom data of a wearable, a companion or a pet: a base line, then the increase per step.
struct GrowthData {
    ItemDataHolder Base;
    ItemDataHolder Increase;
    std::vector<CompanionSkillData> Skills;
};

/*
 * Passives that add a block of stats, read once from content, to their host or its summons.
 * `OnTrigger` adds the stats to a live entity in a match, while `GetStats` reports the share for
 * the menus, where no host is at hand and the player's choices are looked up with `Find`. Where a
 * bonus has a condition or a factor, both paths go through one helper, so a change to the rule
 * reaches the match and the menus alike.
 */
#include "engine/core/Log.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityStats.h"
#include "entities/equipment/EntityEquipment.h"
#include "entities/stats/ObscuredStats.h"
#include "foundation/text/SpriteAssetUtility.h"
#include "hero/skills/Skills.h"
#include "items/equipment/Equipment.h"
#include "skills/ClassRegistry.h"
#include "skills/ScriptableSkill.h"
#include "skills/passives/PassiveSkill.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

/// A passive that grants a block of stats.
class StatPassive : public PassiveSkill {
protected:
    // Takes a single trigger, so the `OnTrigger` of a derived class need not ask which one fired.
    // `field` names the entry of the node that holds the stats.
    StatPassive(const ContentNode& node, PassiveTrigger trigger, std::string_view field = "StatIncrease")
        : PassiveSkill(node, {trigger}), m_Stats(node[field]) {}

    std::string GetStatsText() const { return m_Stats.ToOneLineIconString(true, false); }

    // Only read after construction, because one passive serves every wearer; a scaled amount is a
    // separate value made by `Times`.
    ObscuredStats m_Stats;
};

/// Raises its host's stats.
class PassiveStatIncrease : public StatPassive {
public:
    explicit PassiveStatIncrease(const ContentNode& node) : StatPassive(node, PassiveTrigger::OnMatchStarted) {}

    std::string GetDescription() const override { return "Stats: " + GetStatsText(); }
    ObscuredStats GetStats() const override { return m_Stats; }

private:
    // Adds to what the host already has, and nothing here takes it off again, so the trigger has
    // to reach a host once in a match.
    void OnTrigger(const PassiveUpdateData& data) const override { data.HostEntity->GetStats()->AddStats(m_Stats); }
};

/// Raises the stats of a host that has enough skills of one type.
class PassiveSkillTypeStats : public StatPassive {
public:
    explicit PassiveSkillTypeStats(const ContentNode& node)
        : StatPassive(node, PassiveTrigger::OnMatchStarted),
          m_SkillType(node.Get<SkillType>("SkillType")),
          m_SkillCount(node.Get<int>("SkillCount")) {}

    std::string GetDescription() const override {
        return fmt::format("Equip {} {} skills: {}", m_SkillCount, SpriteAssetUtility::GetSkillIcon(m_SkillType),
                           GetStatsText());
    }

    // The selected skills take the place of a host's skills here. When no `Skills` object is found
    // the share is empty, just as with too few matching skills.
    ObscuredStats GetStats() const override {
        const Ref<Skills> skills = Find<Skills>();
        return skills && HasEnough(skills->SelectedSkills()) ? m_Stats : ObscuredStats();
    }

private:
    // Tested once, at the start of the match; a later change of the host's skills neither grants
    // nor removes the bonus.
    void OnTrigger(const PassiveUpdateData& data) const override {
        if (HasEnough(data.HostEntity->GetSkills()))
            data.HostEntity->GetStats()->AddStats(m_Stats);
    }

    // All or nothing: with a `SkillCount` of 3, two matching skills give no bonus, and three or
    // five give the same one. Entries are counted, so a skill listed twice counts twice. The list
    // must hold no null pointers.
    bool HasEnough(const std::vector<const ScriptableSkill*>& skills) const {
        const auto isOfType = [this](const ScriptableSkill* skill) { return skill->IsOfType(m_SkillType); };
        return std::ranges::count_if(skills, isOfType) >= m_SkillCount;
    }

    SkillType m_SkillType;
    int m_SkillCount;
};

/// Raises its host's stats for each worn piece of a set.
class PassiveTierSetStatIncrease : public StatPassive {
public:
    // The block under `TierStats` is the amount for one piece, which `GetTierStats` multiplies.
    explicit PassiveTierSetStatIncrease(const ContentNode& node)
        : StatPassive(node, PassiveTrigger::OnMatchStarted, "TierStats"), m_TierSet(node.Get<TierSet>("TierSet")) {}

    std::string GetDescription() const override {
        return fmt::format("For each {} piece: {}", EnumName(m_TierSet), GetStatsText());
    }

    // Unlike a bonus with a threshold, this share starts with the first matching piece and grows
    // with each further one.
    ObscuredStats GetStats() const override {
        const Ref<Equipment> equipment = Find<Equipment>();
        return equipment ? GetTierStats(equipment->GetEquippedItemsData()) : ObscuredStats();
    }

private:
    // A host without an `EntityEquipment` component is passed over and keeps its stats as they
    // are.
    void OnTrigger(const PassiveUpdateData& data) const override {
        if (const Ref<EntityEquipment> equipment = data.HostEntity->Get<EntityEquipment>())
            data.HostEntity->GetStats()->AddStats(GetTierStats(equipment->EquipmentData));
    }

    // Shared by the menus and the match, which differ only in the list they pass. If three of five
    // worn items belong to the set, the result is `Times(3)`; with no match it is `Times(0)`. Each
    // entry must have its `Item` set.
    ObscuredStats GetTierStats(const std::vector<WearableItemData>& worn) const {
        const auto isOfSet = [this](const WearableItemData& item) { return item.Item->TierSet == m_TierSet; };
        const int pieces = static_cast<int>(std::ranges::count_if(worn, isOfSet));
        Log::Info("Matching Pierces: {}", pieces);
        return m_Stats.Times(pieces);
    }

    TierSet m_TierSet;
};

/// Raises the stats of each of its host's new summons.
class PassiveSummonStats : public StatPassive {
public:
    // `GetStats` keeps its empty default, so these stats stay out of the wearer's own equipment
    // total.
    explicit PassiveSummonStats(const ContentNode& node) : StatPassive(node, PassiveTrigger::OnSummonSpawned) {}

    std::string GetDescription() const override { return "Summons: " + GetStatsText(); }

private:
    // The stats go to the summon and leave the host untouched. The summon needs its own null test,
    // as `TriggerPassive` checks only the host.
    void OnTrigger(const PassiveUpdateData& data) const override {
        if (data.SummonedEntity)
            data.SummonedEntity->GetStats()->AddStats(m_Stats);
    }
};

} // namespace

REGISTER_PASSIVE(PassiveStatIncrease);
REGISTER_PASSIVE(PassiveSkillTypeStats);
REGISTER_PASSIVE(PassiveTierSetStatIncrease);
REGISTER_PASSIVE(PassiveSummonStats);

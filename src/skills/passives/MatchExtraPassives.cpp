/*
 * Defines passives that raise numbers kept elsewhere in the match: the ores, the host's pet and
 * the treasure goblin. Each names its trigger when it is built, reads its increase from content,
 * and looks up the object to change when OnTrigger runs. The passives stay constant; the raised
 * value lives in the object found. If that object is absent, the trigger passes without effect.
 */
#include "entities/contracts/IEntity.h"
#include "entities/pet/EntityPet.h"
#include "match/bounties/MatchTreasureGoblin.h"
#include "match/ores/MatchOres.h"
#include "skills/ClassRegistry.h"
#include "skills/passives/PassiveSkill.h"
#include "skills/text/SkillStringUtility.h"

using SkillStringUtility::GetPercentage;

namespace {

/// Lets every ore take more hits.
class PassiveOreDurability : public PassiveSkill {
public:
    explicit PassiveOreDurability(const ContentNode& node)
        : PassiveSkill(node, {PassiveTrigger::OnMatchStarted}), m_Increase(node.Get<int>("DurabilityIncrease")) {}

    std::string GetDescription() const override {
        return "Increase durability of Ore Tiles by " + std::to_string(m_Increase);
    }

private:
    void OnTrigger(const PassiveUpdateData&) const override {
        if (const Ref<MatchOres> ores = Find<MatchOres>())
            ores->AddDurabilityToOres(m_Increase);
    }

    int m_Increase;
};

/// Raises the yield of each hit on an ore.
class PassiveOreRatio : public PassiveSkill {
public:
    explicit PassiveOreRatio(const ContentNode& node)
        : PassiveSkill(node, {PassiveTrigger::OnMatchStarted}), m_Increase(node.Get<float>("RatioIncreasePer")) {}

    std::string GetDescription() const override { return "Gain " + GetPercentage(m_Increase) + " more ores per hit"; }

private:
    void OnTrigger(const PassiveUpdateData&) const override {
        if (const Ref<MatchOres> ores = Find<MatchOres>())
            ores->RatioIncreasePer += m_Increase;
    }

    float m_Increase;
};

/// Has its host's pet cast more often.
class PassivePetSkillChance : public PassiveSkill {
public:
    explicit PassivePetSkillChance(const ContentNode& node)
        : PassiveSkill(node, {PassiveTrigger::OnMatchStarted}), m_Increase(node.Get<float>("IncreasePercentage")) {}

    std::string GetDescription() const override {
        return "Pet's skill cast chance increased by " + GetPercentage(m_Increase);
    }

private:
    void OnTrigger(const PassiveUpdateData& data) const override {
        // The pet is sought on the host itself, so other fighters' pets keep their chance. A host
        // without a pet is passed over.
        if (const Ref<EntityPet> pet = data.HostEntity->Get<EntityPet>())
            pet->SkillChancePercentage += m_Increase;
    }

    float m_Increase;
};

/// Lures the treasure goblin.
class PassiveTreasureGoblin : public PassiveSkill {
public:
    explicit PassiveTreasureGoblin(const ContentNode& node)
        : PassiveSkill(node, {PassiveTrigger::OnBeforeGoblinSummoned}), m_Chance(node.Get<float>("Chance")) {}

    std::string GetDescription() const override {
        return "Increases chance to find treasure goblin in Adventure by " + GetPercentage(m_Chance);
    }

private:
    void OnTrigger(const PassiveUpdateData&) const override {
        // The chance is added to what is already there and does not replace it.
        if (const Ref<MatchTreasureGoblin> goblin = Find<MatchTreasureGoblin>())
            goblin->Chance += m_Chance;
    }

    float m_Chance;
};

} // namespace

// The macros must stay in this source file, because the unnamed namespace hides the classes from
// others.
REGISTER_PASSIVE(PassiveOreDurability);
REGISTER_PASSIVE(PassiveOreRatio);
REGISTER_PASSIVE(PassivePetSkillChance);
REGISTER_PASSIVE(PassiveTreasureGoblin);

/*
 * Implements healing and the skills that add a second effect to it. The variants do their work in
 * OnServerLaunch and send their healing through Heal, which works out the amount with
 * GetHealAmount and hands it to SkillActions::ChangeHP. Descriptions go through GetHealText and
 * the same formula, so a change to GetHealAmount alters the text and the effect together. The
 * skills themselves hold only values read from content; what changes is the fighters and the
 * board.
 */
#include "skills/heal/HealSkill.h"
#include "skills/heal/HealAllSkill.h"

#include "contract/GameConfigurations.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityStats.h"
#include "entities/contracts/IEntityStatuses.h"
#include "skills/ClassRegistry.h"
#include "skills/launch/SkillActions.h"
#include "skills/text/SkillStringUtility.h"
#include "skills/tiles/TileKind.h"

using namespace SkillStringUtility;

HealSkill::HealSkill(const ContentNode& node) : ScriptableSkill(node), HPIncrease(node.Get<int>("HPIncrease")) {}

int HealSkill::GetHealAmount(const IEntity& caster, bool critical, int baseHeal) {
    // A healing stat below zero can cancel the heal but not turn it into damage: a base of 10 with
    // a stat of -15 gives 0, not -5.
    const int amount = std::max(0, baseHeal + caster.GetStats()->GetHealAmount());
    // The cast drops the fraction: if the multiplier were 1.5, an amount of 25 would become 37.
    return critical ? static_cast<int>(static_cast<float>(amount) * GameConfigurations::CritMultiplier) : amount;
}

void HealSkill::Heal(const SkillLaunch& launch, int baseHeal, int bonus) {
    const IEntity& caster = *launch.CasterEntity();
    // The bonus joins after the clamp and the multiplier, so a critical hit does not enlarge it.
    const int amount = GetHealAmount(caster, launch.IsCritical, baseHeal) + bonus;
    if (const Ref<IEntity> target = launch.TargetEntity())
        SkillActions::ChangeHP(*target, amount, caster, launch.IsCritical);
}

std::string HealSkill::GetHealText(int baseHeal, const IEntity* caster) {
    // Without a caster the base stands in for the amount, so the two numbers are equal. With one,
    // the text shows the heal without a critical hit, which is not rolled before the cast.
    return GetColoredHealString(baseHeal, caster ? GetHealAmount(*caster, false, baseHeal) : baseHeal);
}

DetailPieces HealSkill::GetDetailsPieces(const IEntity* caster) const {
    return {GetHealText(HPIncrease, caster)};
}

bool HealSkill::CanAICastSkill(const AITargetData& targetData) const {
    constexpr float kWorthHealingBelow = 0.75f;
    // The comparison is strict: a target with 75 of 100 hit points is left alone, one with 74 is
    // worth a heal.
    return targetData.TargetEntity && SkillActions::GetHPFraction(*targetData.TargetEntity) < kWorthHealingBelow;
}

void HealSkill::OnServerLaunch(const SkillLaunch& launch) const {
    Heal(launch, HPIncrease);
}

std::vector<std::string> HealAllSkill::GetCustomTargetIds(const SceneObject&) const {
    return SkillActions::GetAliveIds();
}

DetailPieces HealAllSkill::GetDetailsPieces(const IEntity* caster) const {
    return {GetHealText(HPIncrease, caster) + " for all players"};
}

namespace {

/// Heals, and then strips stacks from every status of the target.
class HealDispellSkill : public HealSkill {
public:
    explicit HealDispellSkill(const ContentNode& node) : HealSkill(node), m_Stacks(node.Get<int>("Stacks")) {}

    DetailPieces GetDetailsPieces(const IEntity* caster) const override {
        return {GetHealText(HPIncrease, caster), GetRemoveStacksString(m_Stacks)};
    }

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        Heal(launch, HPIncrease);
        launch.TargetEntity()->GetStatuses()->RemoveStacks(m_Stacks);
    }

    int m_Stacks;
};

/// Heals more for each tile of one kind on the board.
class HealHexAmountBonusSkill : public HealSkill {
public:
    explicit HealHexAmountBonusSkill(const ContentNode& node)
        : HealSkill(node), m_Kind(node["HexTypeID"]), m_BonusPerHex(node.Get("HealBonusPerHex", 1)) {}

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        // The tiles are counted at launch. With 4 tiles and 2 per tile, 8 is passed as the bonus,
        // outside the healing stat and the critical multiplier.
        Heal(launch, HPIncrease, m_Kind.CountOnBoard() * m_BonusPerHex);
    }

    TileKind m_Kind;
    int m_BonusPerHex;
};

/// Changes the ground under and around the target, and then heals it.
class HealSetHexSkill : public HealSkill {
public:
    explicit HealSetHexSkill(const ContentNode& node)
        : HealSkill(node), m_Kind(node["HexDataID"]), m_HexAoeRange(node.Get("HexAoeRange", 0)) {}

    DetailPieces GetDetailsPieces(const IEntity* caster) const override {
        return {GetHealText(HPIncrease, caster), TileKind::GetRandomizeString({m_Kind}, false)};
    }

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        m_Kind.LayAround(launch.TargetHex(), m_HexAoeRange);
        Heal(launch, HPIncrease);
    }

    int GetDetailIntentIndex() const override { return 3; }

    TileKind m_Kind;
    int m_HexAoeRange;
};

/// Heals a second time, by its base heal for each status that its caster carries.
class HealStatusStacksSkill : public HealSkill {
public:
    using HealSkill::HealSkill;

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        Heal(launch, HPIncrease);
        // This counts statuses, not their stacks. Each Heal call adds the healing stat anew: a
        // base of 20, a stat of 5 and 3 statuses heal 25 and then 65 without a critical hit. With
        // no status the second call still goes out, with a base of 0.
        Heal(launch, HPIncrease * static_cast<int>(launch.CasterEntity()->GetStatuses()->GetStatusesData().size()));
    }
};

/// Gives its caster AP for each critical heal.
class CritHealAPSkill : public HealSkill {
public:
    explicit CritHealAPSkill(const ContentNode& node) : HealSkill(node), m_APIncrease(node.Get<int>("APIncrease")) {}

    DetailPieces GetDetailsPieces(const IEntity* caster) const override {
        return {GetHealText(HPIncrease, caster), GetCriticalHitString() + GetAPString(m_APIncrease, false, false)};
    }

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        Heal(launch, HPIncrease);
        // The critical flag is rolled once for a whole cast, so it is the same for each of its
        // targets.
        if (launch.IsCritical)
            launch.CasterEntity()->IncreaseAP(m_APIncrease);
    }

    int m_APIncrease;
};

} // namespace

// The classes in the unnamed namespace above can't be named from another source file, so they have
// to be registered in this one.
REGISTER_SKILL(HealSkill);
REGISTER_SKILL(HealAllSkill);
REGISTER_SKILL(HealDispellSkill);
REGISTER_SKILL(HealHexAmountBonusSkill);
REGISTER_SKILL(HealSetHexSkill);
REGISTER_SKILL(HealStatusStacksSkill);
REGISTER_SKILL(CritHealAPSkill);

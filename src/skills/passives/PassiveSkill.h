#pragma once

#include "contract/Rarity.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

class ContentNode;
class IEntity;
class ScriptableSkill;
struct HpUpdateData;
struct ObscuredStats;
struct SkillLaunchData;

enum class OrbType {
    Damage,
    AP,
    MP,
    HP,
    Range,
    Resistance,
    Healing,
    Critical,
    MagicFind,
    Pet,
    Summoning,
    Mining,
    Gold,
    Status,
    Other,
};

enum class PassiveTrigger {
    OnMatchStarted,
    OnFirstRoundLaunched,
    OnMyTurnStarted,
    OnMyTurnEnded,
    OnMySkillLaunched,
    OnBeforeMyTurnEnded,
    OnMyMoveStateChanged,
    OnSummonSpawned,
    OnBeforeGoblinSummoned,
    OnDealtDamage,
};

/// What a passive is told when it fires. It lives for that one call.
struct PassiveUpdateData {
    PassiveTrigger Trigger = PassiveTrigger::OnMatchStarted;
    /// The entity that wears the orb.
    IEntity* HostEntity = nullptr;
    /// Set for `OnDealtDamage`.
    const HpUpdateData* HPUpdateData = nullptr;
    /// Set for `OnMySkillLaunched`.
    const SkillLaunchData* SkillData = nullptr;
    /// Set for `OnSummonSpawned`.
    IEntity* SummonedEntity = nullptr;
};

/// The effect of one kind of orb. There is one passive for each kind, in the `PassiveCatalog`: what one has to
/// remember during a match it keeps for every wearer at once, and forgets when a host loads its orbs. The effect is the
/// same online, where only the host's owner fires it.
class PassiveSkill {
public:
    /// The orb's id.
    int Id = 0;
    std::string PassiveName;
    ::Rarity Rarity = ::Rarity::Common;
    OrbType Type = OrbType::Other;
    /// Never drawn as a new recipe.
    bool IsDisabled = false;

    PassiveSkill(const ContentNode& node, std::vector<PassiveTrigger> triggers);
    PassiveSkill(const PassiveSkill&) = delete;
    virtual ~PassiveSkill() = default;

    /// Does nothing unless the passive answers that trigger.
    void TriggerPassive(const PassiveUpdateData& data) const;
    const std::vector<PassiveTrigger>& GetTriggers() const { return m_Triggers; }

    virtual std::string GetDescription() const = 0;
    virtual std::string GetShortDescription() const { return GetDescription(); }
    /// The skill that the description names, which a tap on it shows; usually null.
    virtual const ScriptableSkill* GetLinkedSkill() const { return nullptr; }
    /// This orb's share of the equipment total in the menus.
    virtual ObscuredStats GetStats() const;
    /// Forgets what the passive remembered of an earlier match.
    virtual void RefreshData() const {}

protected:
    virtual void OnTrigger(const PassiveUpdateData& data) const = 0;

private:
    std::vector<PassiveTrigger> m_Triggers;
};

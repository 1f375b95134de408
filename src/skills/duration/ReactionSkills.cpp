/*
 * Describes effects that answer to something the holder does or suffers, or that recur each turn.
 * The constructors only add text to the DurationSkill base and record no stat changes, so the
 * reactions themselves do not happen in this code. What differs at launch is who gets the lasting
 * visual, which OnUseDamageSkill decides for itself.
 */
#include "skills/ClassRegistry.h"
#include "skills/duration/DurationSkill.h"
#include "skills/text/SkillStringUtility.h"

using namespace SkillStringUtility;

namespace {

/// Announces damage whenever the holder casts.
class OnUseDamageSkill : public DurationSkill {
public:
    explicit OnUseDamageSkill(const ContentNode& node) : DurationSkill(node), m_Rebound(node.Get("Rebound", false)) {
        // Virtual calls on this object already reach this class while its constructor body runs,
        // so the Neutral type below applies to the text as well.
        Announce(GetDamageString(*this, node.Get<int>("Damage")) + " when using a skill");
    }

    DamageType GetDamageType() const override { return DamageType::Neutral; }

private:
    // Two copies are played, one on the target and one on the caster.
    void OnClientLaunch(const SkillLaunch& launch) const override {
        CreatePersistentEffect(*launch.Target);
        CreatePersistentEffect(*launch.Caster);
    }

    void OnSinglePlayerLaunch(const SkillLaunch& launch) const override {
        // The caster gets a copy only with Rebound set. The server half is not run, which loses
        // nothing while no stat change is recorded.
        m_Rebound ? OnClientLaunch(launch) : CreatePersistentEffect(*launch.Target);
    }

    std::string GetLeadPiece(const IEntity*) const override { return GetReboundString(); }

    bool m_Rebound;
};

/// Announces healing whenever the holder casts.
class DurationOnUseHealSkill : public DurationSkill {
public:
    explicit DurationOnUseHealSkill(const ContentNode& node) : DurationSkill(node) {
        Announce(GetHealString(node.Get<int>("HealPerCast")) + " when using a skill");
    }

private:
    std::string GetLeadPiece(const IEntity*) const override { return "Not affected by " + GetHealingIcon(); }
};

struct DurationTeleportOnHitSkill : DurationSkill {
    explicit DurationTeleportOnHitSkill(const ContentNode& node) : DurationSkill(node) {
        Announce("Teleport to a random tile when using any other skill");
    }
};

struct DurationTeleportSkill : DurationSkill {
    explicit DurationTeleportSkill(const ContentNode& node) : DurationSkill(node) {
        Announce("Teleport to random tile at start of turn");
    }
};

struct DurationMarkSkill : DurationSkill {
    explicit DurationMarkSkill(const ContentNode& node) : DurationSkill(node) {
        Announce("Vulnerable to Ruzed iz edo Rozo's attacks");
    }
};

/// Announces that the next loss of hit points is absorbed.
class InvunerableSkill : public DurationSkill {
public:
    using DurationSkill::DurationSkill;

    // A single line replaces the whole list, so neither a duration nor an announced line would
    // appear.
    DetailPieces GetDetailsPieces(const IEntity*) const override { return {"Ignore next received damage"}; }

private:
    bool IsTargetEffectEnabled() const override { return false; }
    // With one piece in the list, 5 is past the end and nothing is set under another line.
    int GetDetailIntentIndex() const override { return 5; }
};

} // namespace

REGISTER_SKILL(OnUseDamageSkill);
REGISTER_SKILL(DurationOnUseHealSkill);
REGISTER_SKILL(DurationTeleportOnHitSkill);
REGISTER_SKILL(DurationTeleportSkill);
REGISTER_SKILL(DurationMarkSkill);
REGISTER_SKILL(InvunerableSkill);

/*
 * Defines skills that change AP and MP. Each reads its numbers from content when it is built and
 * applies them to one launch at a time through IncreaseAP and IncreaseMP, where a negative amount
 * takes points away. DepleteAllMPSkill reaches everybody by naming the target ids itself, while
 * MPExhaustAPSkill works on the caster and ignores the target.
 */
#include "entities/contracts/IEntity.h"
#include "skills/ClassRegistry.h"
#include "skills/ScriptableSkill.h"
#include "skills/launch/SkillActions.h"
#include "skills/text/SkillStringUtility.h"

#include <fmt/format.h>

using namespace SkillStringUtility;

namespace {

/// Changes the target's AP.
class AttributeAPSkill : public ScriptableSkill {
public:
    explicit AttributeAPSkill(const ContentNode& node)
        : ScriptableSkill(node), m_AP(node.Get<int>("AP")), m_ToTarget(node.Get("ToTarget", false)) {}

    // `m_ToTarget` serves the description alone; the AP goes to the launch's target whatever its
    // value.
    DetailPieces GetDetailsPieces(const IEntity*) const override { return {GetAPString(m_AP, false, m_ToTarget)}; }

private:
    void OnServerLaunch(const SkillLaunch& launch) const override { launch.TargetEntity()->IncreaseAP(m_AP); }

    int m_AP;
    bool m_ToTarget;
};

/// Changes the target's MP.
class AttributeMPSkill : public ScriptableSkill {
public:
    explicit AttributeMPSkill(const ContentNode& node) : ScriptableSkill(node), m_MP(node.Get<int>("MP")) {}

    DetailPieces GetDetailsPieces(const IEntity*) const override { return {GetMPString(m_MP, false, false, false)}; }

private:
    void OnServerLaunch(const SkillLaunch& launch) const override { launch.TargetEntity()->IncreaseMP(m_MP); }

    int m_MP;
};

/// Takes all MP from everybody, its caster included.
class DepleteAllMPSkill : public ScriptableSkill {
public:
    using ScriptableSkill::ScriptableSkill;

    std::vector<std::string> GetCustomTargetIds(const SceneObject&) const override {
        return SkillActions::GetAliveIds();
    }

    DetailPieces GetDetailsPieces(const IEntity*) const override {
        return {fmt::format("Depletes {} from all characters", GetMPIcon())};
    }

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        IEntity& target = *launch.TargetEntity();
        // The amount is what the target holds at this moment: with 3 MP it is changed by -3.
        target.IncreaseMP(-target.GetCurrentMP());
    }
};

/// Turns all its caster's MP into AP.
class MPExhaustAPSkill : public ScriptableSkill {
public:
    explicit MPExhaustAPSkill(const ContentNode& node) : ScriptableSkill(node), m_APPerMP(node.Get<int>("APPerMP")) {}

    DetailPieces GetDetailsPieces(const IEntity*) const override {
        return {fmt::format("Exhaust all {} from user", GetMPIcon()),
                fmt::format("+{} {} per exhausted {}", m_APPerMP, GetAPIcon(), GetMPIcon())};
    }

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        IEntity& caster = *launch.CasterEntity();
        // Read before the MP is taken, because the AP is worked out from it: 3 MP at 2 AP each
        // give 6 AP.
        const int mp = caster.GetCurrentMP();
        caster.IncreaseMP(-mp);
        // Nothing is granted for a product of zero, as when the caster has no MP. A further launch
        // of the same cast would likewise find none left.
        if (mp * m_APPerMP > 0)
            caster.IncreaseAP(mp * m_APPerMP);
    }

    int m_APPerMP;
};

} // namespace

// The classes above are local to this source file, so their registration has to stand here.
REGISTER_SKILL(AttributeAPSkill);
REGISTER_SKILL(AttributeMPSkill);
REGISTER_SKILL(DepleteAllMPSkill);
REGISTER_SKILL(MPExhaustAPSkill);

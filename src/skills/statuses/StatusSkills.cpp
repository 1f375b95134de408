#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityStatuses.h"
#include "entities/statuses/Statuses.h"
#include "entities/summons/SummonTracker.h"
#include "skills/ClassRegistry.h"
#include "skills/ScriptableSkill.h"
#include "skills/launch/SkillActions.h"
#include "skills/text/SkillStringUtility.h"

using namespace SkillStringUtility;

namespace {

/// Does nothing but lay and remove the statuses that it lists.
class StatusSkill : public ScriptableSkill {
public:
    using ScriptableSkill::ScriptableSkill;

    DetailPieces GetDetailsPieces(const IEntity*) const override { return {}; }

private:
    void OnServerLaunch(const SkillLaunch&) const override {}
};

/// The same for everybody but its caster.
class StatusAllSkill : public StatusSkill {
public:
    using StatusSkill::StatusSkill;

    std::vector<std::string> GetCustomTargetIds(const SceneObject& caster) const override {
        return SkillActions::GetAliveIdsExcept(caster);
    }

private:
    StatusTargetType GetStatusRecipient() const override { return StatusTargetType::Others; }
};

/// A skill that works on every status of its target, and so is wasted on a target with none.
class EachStatusSkill : public ScriptableSkill {
public:
    explicit EachStatusSkill(const ContentNode& node) : ScriptableSkill(node), m_Stacks(node.Get<int>("Stacks")) {}

    bool CanAICastSkill(const AITargetData& data) const override {
        return SkillActions::HasAnyStatus(data.TargetEntity);
    }

protected:
    int m_Stacks;
};

/// Adds stacks to every status of the target.
class StatusStacksSkill : public EachStatusSkill {
public:
    using EachStatusSkill::EachStatusSkill;

    DetailPieces GetDetailsPieces(const IEntity*) const override { return {GetAddStacksString(m_Stacks)}; }

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        launch.TargetEntity()->GetStatuses()->AddStacks(m_Stacks);
    }
};

/// Strips stacks from every status of the target, good or bad.
class DispellSkill : public EachStatusSkill {
public:
    using EachStatusSkill::EachStatusSkill;

    DetailPieces GetDetailsPieces(const IEntity*) const override { return {GetRemoveStacksString(m_Stacks)}; }

protected:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        launch.TargetEntity()->GetStatuses()->RemoveStacks(m_Stacks);
    }
};

/// Dispels, and destroys a target that was summoned.
class DispellDestroySummonSkill : public DispellSkill {
public:
    using DispellSkill::DispellSkill;

    DetailPieces GetDetailsPieces(const IEntity*) const override {
        return {GetRemoveStacksString(m_Stacks) + ". If target is Summoned, destroy it"};
    }

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        DispellSkill::OnServerLaunch(launch);
        if (!launch.TargetEntity()->MustKill())
            Find<SummonTracker>()->KillSummon(launch.TargetEntity(), false);
    }
};

/// Hands one of its caster's statuses, with all its stacks, to the target.
class StatusTransferSkill : public ScriptableSkill {
public:
    using ScriptableSkill::ScriptableSkill;

    DetailPieces GetDetailsPieces(const IEntity*) const override {
        return {"Transfer a random status from self to target"};
    }

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        SkillActions::TransferRandomStatus(*launch.CasterEntity(), *launch.TargetEntity());
    }
};

/// Lays one stack of any status, drawn anew for each target.
class RandomStatusSkill : public ScriptableSkill {
public:
    using ScriptableSkill::ScriptableSkill;

    DetailPieces GetDetailsPieces(const IEntity*) const override { return {"Apply random status"}; }

private:
    void OnServerLaunch(const SkillLaunch& launch) const override {
        launch.TargetEntity()->GetStatuses()->Apply({::Statuses::Instance().GetRandomStatus()});
    }
};

} // namespace

REGISTER_SKILL(StatusSkill);
REGISTER_SKILL(StatusAllSkill);
REGISTER_SKILL(StatusStacksSkill);
REGISTER_SKILL(DispellSkill);
REGISTER_SKILL(DispellDestroySummonSkill);
REGISTER_SKILL(StatusTransferSkill);
REGISTER_SKILL(RandomStatusSkill);

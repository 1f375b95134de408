/*
 * Passives that pay their host in AP, MP or hit points. Each class hands its triggers to the
 * `PassiveSkill` constructor, and its `OnTrigger` then runs for those alone, with a host that is
 * not null. The two rest passives share one small state machine in `RestPassive` and differ in the
 * trigger that counts as spending and in the points that they give. The others keep nothing
 * between calls and work out their payment from the trigger data or the host.
 */
#include "entities/contracts/HpUpdate.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityStatuses.h"
#include "foundation/text/SpriteAssetUtility.h"
#include "skills/ClassRegistry.h"
#include "skills/ScriptableSkill.h"
#include "skills/launch/ISkillLauncher.h"
#include "skills/launch/SkillActions.h"
#include "skills/passives/PassiveSkill.h"
#include "skills/text/SkillStringUtility.h"

#include <fmt/format.h>

using namespace SkillStringUtility;

namespace {

/// Rewards a turn in which its host did not do something.
class RestPassive : public PassiveSkill {
protected:
    // `spending` must not be the start or the end of the turn, since `OnTrigger` recognises it as
    // whichever trigger is neither.
    RestPassive(const ContentNode& node, PassiveTrigger spending)
        : PassiveSkill(node, {PassiveTrigger::OnMyTurnStarted, spending, PassiveTrigger::OnMyTurnEnded}) {}

    static std::string Describe(int points, const std::string& icon) {
        return fmt::format("Gain {} {} if not spending any on turn.", points, icon);
    }

private:
    // The start of a turn clears the flag, the spending trigger sets it, and the end pays if it is
    // still clear. With an `APRefresh` of 2, a start followed by an end gives 2 AP, while a start,
    // a cast and an end give nothing. Spending between two turns does not count, because the next
    // start wipes it.
    void OnTrigger(const PassiveUpdateData& data) const override {
        if (data.Trigger == PassiveTrigger::OnMyTurnStarted)
            m_HasSpent = false;
        else if (data.Trigger != PassiveTrigger::OnMyTurnEnded)
            m_HasSpent = true;
        else if (!m_HasSpent)
            Reward(*data.HostEntity);
    }

    // Without this a flag left set by an earlier match would last until the first start of a turn.
    void RefreshData() const override { m_HasSpent = false; }

    // Called from `OnTrigger` at the end of a turn without spending; the derived class only
    // decides what is given.
    virtual void Reward(IEntity& host) const = 0;

    /// Whether the host spent in its current turn; one flag for every wearer of this orb kind.
    mutable bool m_HasSpent = false;
};

/// AP for a turn without a cast.
class PassiveRefreshAP : public RestPassive {
public:
    // The launch trigger alone marks the turn as spent; the cost of the skill is not looked at.
    explicit PassiveRefreshAP(const ContentNode& node)
        : RestPassive(node, PassiveTrigger::OnMySkillLaunched), m_AP(node.Get<int>("APRefresh")) {}

    std::string GetDescription() const override { return Describe(m_AP, GetAPIcon()); }

private:
    void Reward(IEntity& host) const override { host.IncreaseAP(m_AP); }

    int m_AP;
};

/// MP for a turn without a move.
class PassiveRefreshMP : public RestPassive {
public:
    // Whichever move state the host enters during its turn, the change marks the turn as spent.
    explicit PassiveRefreshMP(const ContentNode& node)
        : RestPassive(node, PassiveTrigger::OnMyMoveStateChanged), m_MP(node.Get<int>("MPRefresh")) {}

    std::string GetDescription() const override { return Describe(m_MP, GetMPIcon()); }

private:
    void Reward(IEntity& host) const override { host.IncreaseMP(m_MP); }

    int m_MP;
};

/// Refunds AP for each skill of one type.
class PassiveUseSkillRefreshAP : public PassiveSkill {
public:
    explicit PassiveUseSkillRefreshAP(const ContentNode& node)
        : PassiveSkill(node, {PassiveTrigger::OnMySkillLaunched}),
          m_AP(node.Get<int>("APRefresh")),
          m_SkillType(node.Get<SkillType>("SkillType")) {}

    std::string GetDescription() const override {
        return fmt::format("Gain {}{} when using a {} skill", m_AP, GetAPIcon(),
                           SpriteAssetUtility::GetSkillIcon(m_SkillType));
    }

private:
    // The skill comes from the host's launcher and not from `SkillData`, so the launcher must have
    // recorded the cast before this trigger goes out; otherwise the type of the previous skill
    // would be tested. With no recorded skill nothing is refunded.
    void OnTrigger(const PassiveUpdateData& data) const override {
        const ScriptableSkill* skill = data.HostEntity->GetLauncher()->GetLastLaunchedSkill();
        if (skill && skill->IsOfType(m_SkillType))
            data.HostEntity->IncreaseAP(m_AP);
    }

    int m_AP;
    SkillType m_SkillType;
};

/// AP at the start of a turn for each status that its host carries.
class PassiveForEachStatusAP : public PassiveSkill {
public:
    explicit PassiveForEachStatusAP(const ContentNode& node)
        : PassiveSkill(node, {PassiveTrigger::OnMyTurnStarted}), m_APPerStatus(node.Get<int>("APPerStatus")) {}

    std::string GetDescription() const override {
        return fmt::format("At start of turn: For each status gain {} {}", m_APPerStatus, GetAPIcon());
    }

private:
    // Pays once for all entries together: three entries at an `APPerStatus` of 2 give a single
    // increase of 6 AP. A host without statuses gets no call at all.
    void OnTrigger(const PassiveUpdateData& data) const override {
        const int statuses = static_cast<int>(data.HostEntity->GetStatuses()->GetStatusesData().size());
        if (statuses > 0)
            data.HostEntity->IncreaseAP(statuses * m_APPerStatus);
    }

    int m_APPerStatus;
};

/// Heals its host by a share of the damage that it deals, overkill included.
class PassiveLifesteal : public PassiveSkill {
public:
    explicit PassiveLifesteal(const ContentNode& node)
        : PassiveSkill(node, {PassiveTrigger::OnDealtDamage}), m_Share(node.Get<float>("LifestealPercentage")) {}

    std::string GetDescription() const override { return GetPercentage(m_Share) + " " + GetLifeStealString(); }

private:
    void OnTrigger(const PassiveUpdateData& data) const override {
        IEntity& host = *data.HostEntity;
        // Lost hit points arrive as a negative difference, so the sign is turned: -40 becomes 40
        // damage. A gain, or a trigger without HP data, ends up at zero or below and heals
        // nothing.
        const int damage = data.HPUpdateData ? -data.HPUpdateData->Difference : 0;
        // The cast cuts the fraction off: at a share of 0.15, 50 damage heals 7 and 6 damage heals
        // 0. The host must still be alive, or its own last blow could raise it again.
        if (damage > 0 && host.IsAlive())
            SkillActions::ChangeHP(host, static_cast<int>(m_Share * static_cast<float>(damage)), host, false);
    }

    // Multiplied straight into the damage, so 0.15 stands for 15 percent.
    float m_Share;
};

} // namespace

REGISTER_PASSIVE(PassiveRefreshAP);
REGISTER_PASSIVE(PassiveRefreshMP);
REGISTER_PASSIVE(PassiveUseSkillRefreshAP);
REGISTER_PASSIVE(PassiveForEachStatusAP);
REGISTER_PASSIVE(PassiveLifesteal);

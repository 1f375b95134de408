/*
 * Passives that lay or remove statuses when their trigger arrives. `StatusChange` holds the two
 * lists read from content, and both applies and describes them for the classes that use it; the
 * random and the doubling passive work out their statuses at the cast and call
 * `SkillActions::ChangeStatuses` themselves. `SkillLaunchPassive` narrows the launch trigger to
 * one skill and hands the cast on to `OnCast`, whereas `PassiveStatusDouble` looks at each cast of
 * its host. Nothing is remembered between triggers.
 */
#include "board/state/HexMapState.h"
#include "entities/contracts/IEntity.h"
#include "entities/statuses/Statuses.h"
#include "skills/ClassRegistry.h"
#include "skills/SkillCatalog.h"
#include "skills/launch/SkillActions.h"
#include "skills/passives/PassiveSkill.h"
#include "skills/text/SkillStringUtility.h"
#include "skills/text/StatusStringUtility.h"

#include <algorithm>

namespace {

/// The statuses that an orb lays and removes, one entry for each stack.
struct StatusChange {
    std::vector<StatusType> Added;
    std::vector<StatusType> Removed;

    // Either list may end up empty; `Describe` allows for that.
    explicit StatusChange(const ContentNode& node) {
        node.Read("AddedStatusTypes", Added);
        node.Read("RemovedStatusTypes", Removed);
    }

    void ApplyTo(IEntity& entity) const { SkillActions::ChangeStatuses(entity, Added, Removed); }

    /// Names the first added status or else the removed ones, followed by the ending that suits.
    std::string Describe(const std::string& afterAdded, const std::string& afterRemoved) const {
        // Only the first piece of the description is used, and `front()` needs one to exist, so an
        // empty list must not get this far.
        if (!Added.empty())
            return StatusStringUtility::GetSkillDescription(Added, StatusTargetType::Target).front() + afterAdded;
        // With both lists empty the ending is dropped too, so that no lone " at start of turn" is
        // left over.
        return Removed.empty() ? "" : StatusStringUtility::GetRemovedSkillDescription(Removed) + afterRemoved;
    }
};

/// The living fighters among the target ids of a cast; a tile's id is none.
std::vector<Ref<IEntity>> GetTargetedFighters(const SkillLaunchData& cast) {
    // Keeps the order of the ids. Those that `FindEntity` cannot resolve are left out, so the
    // result may be shorter than `TargetIds` or empty, and its entries need no null test.
    std::vector<Ref<IEntity>> fighters;
    for (const std::string& id : cast.TargetIds) {
        if (const Ref<IEntity> fighter = SkillActions::FindEntity(id))
            fighters.push_back(fighter);
    }
    return fighters;
}

/// Changes its host's statuses at some moment of the match.
class HostStatusPassive : public PassiveSkill {
public:
    // The moment fits both forms of the sentence, so it is passed as the ending for added and for
    // removed statuses alike.
    std::string GetDescription() const override { return m_Change.Describe(m_Moment, m_Moment); }

protected:
    // `moment` has to begin with a space, because `Describe` appends it directly to the text.
    HostStatusPassive(const ContentNode& node, PassiveTrigger trigger, std::string moment)
        : PassiveSkill(node, {trigger}), m_Change(node), m_Moment(std::move(moment)) {}

private:
    void OnTrigger(const PassiveUpdateData& data) const override { m_Change.ApplyTo(*data.HostEntity); }

    StatusChange m_Change;
    std::string m_Moment;
};

// Fires at each start of its host's turn, so the statuses are laid or removed again every time.
struct PassiveStatus : HostStatusPassive {
    explicit PassiveStatus(const ContentNode& node)
        : HostStatusPassive(node, PassiveTrigger::OnMyTurnStarted, " at start of turn") {}
};

// Tied to the launch of the first round and not to `OnMatchStarted`, which the stat passives use.
struct PassiveStartStatus : HostStatusPassive {
    explicit PassiveStartStatus(const ContentNode& node)
        : HostStatusPassive(node, PassiveTrigger::OnFirstRoundLaunched, " at start of match") {}
};

/// Changes the statuses of each of its host's new summons.
class PassiveSummonStatus : public PassiveSkill {
public:
    explicit PassiveSummonStatus(const ContentNode& node)
        : PassiveSkill(node, {PassiveTrigger::OnSummonSpawned}), m_Change(node) {}

    std::string GetDescription() const override { return m_Change.Describe(" to summon", " from summon"); }

private:
    // The host only wears the orb; the change goes to the summon, and a trigger that names none is
    // ignored.
    void OnTrigger(const PassiveUpdateData& data) const override {
        if (data.SummonedEntity)
            m_Change.ApplyTo(*data.SummonedEntity);
    }

    StatusChange m_Change;
};

/// Adds an effect to one skill, ahead of the skill's own.
class SkillLaunchPassive : public PassiveSkill {
public:
    explicit SkillLaunchPassive(const ContentNode& node)
        : PassiveSkill(node, {PassiveTrigger::OnMySkillLaunched}), m_Skill(SkillCatalog::Read(node["Skill"])) {}

    std::string GetDescription() const override {
        return SkillStringUtility::GetLinkedSkillNameString(m_Skill) + ": " + DescribeEffect();
    }

    // The same text as the full description, but with the plain form of the skill's name in place
    // of the linked one.
    std::string GetShortDescription() const override {
        return SkillStringUtility::GetSkillNameString(m_Skill) + ": " + DescribeEffect();
    }

    const ScriptableSkill* GetLinkedSkill() const override { return &m_Skill; }

private:
    void OnTrigger(const PassiveUpdateData& data) const override {
        // Compares ids and not addresses, so the match does not depend on both sides holding the
        // same skill object. A trigger without cast data is ignored.
        if (data.SkillData && data.SkillData->Skill->ID == m_Skill.ID)
            OnCast(*data.HostEntity, *data.SkillData);
    }

    virtual void OnCast(IEntity& host, const SkillLaunchData& cast) const = 0;
    virtual std::string DescribeEffect() const = 0;

    // A reference and not a copy, so the skill that the catalog returned must outlive this
    // passive.
    const ScriptableSkill& m_Skill;
};

/// Changes the statuses of the skill's targets, or of its caster.
class PassiveStatusSkillLaunch : public SkillLaunchPassive {
public:
    explicit PassiveStatusSkillLaunch(const ContentNode& node)
        : SkillLaunchPassive(node), m_TargetCaster(node.Get("TargetCaster", false)), m_Change(node) {}

private:
    // With `m_TargetCaster` set the change is applied to the host once, however many targets the
    // cast has: three targets still give one set of stacks. Otherwise each target found gets the
    // full change.
    void OnCast(IEntity& host, const SkillLaunchData& cast) const override {
        if (m_TargetCaster) {
            m_Change.ApplyTo(host);
            return;
        }
        for (const std::string& id : cast.TargetIds) {
            // The ids of a tile skill name tiles, so the fighter is whoever stands there at this
            // moment; for other skills the ids name the entities themselves. An empty tile or an
            // unknown id gives null and is skipped.
            const Ref<IEntity> target =
                cast.Skill->IsTileSkill() ? Find<HexMapState>()->GetEntityOnHex(id) : SkillActions::FindEntity(id);
            if (target)
                m_Change.ApplyTo(*target);
        }
    }

    std::string DescribeEffect() const override {
        return m_TargetCaster ? m_Change.Describe(" to self", " from self") : m_Change.Describe("", "");
    }

    bool m_TargetCaster;
    StatusChange m_Change;
};

/// Lays a random status on each of the skill's targets.
class PassiveRandomStatusSkillLaunch : public SkillLaunchPassive {
public:
    using SkillLaunchPassive::SkillLaunchPassive;

private:
    // The status is drawn inside the loop, so three targets get three separate draws. Moving the
    // draw out would give them all the same status.
    void OnCast(IEntity&, const SkillLaunchData& cast) const override {
        for (const Ref<IEntity>& target : GetTargetedFighters(cast))
            SkillActions::ChangeStatuses(*target, {Statuses::Instance().GetRandomStatus()}, {});
    }

    std::string DescribeEffect() const override { return "apply random status to target"; }
};

/// Lays once more the stacks of one status that any of its host's skills lays.
class PassiveStatusDouble : public PassiveSkill {
public:
    explicit PassiveStatusDouble(const ContentNode& node)
        : PassiveSkill(node, {PassiveTrigger::OnMySkillLaunched}), m_Status(node.Get<StatusType>("DoubledStatus")) {}

    std::string GetDescription() const override {
        return "Double the " + StatusStringUtility::GetStatusNameColored(m_Status) + " stacks in skills";
    }

private:
    // The extra stacks are taken from the skill's own list, not from what its targets carry, so
    // statuses from earlier casts are not doubled.
    void OnTrigger(const PassiveUpdateData& data) const override {
        if (!data.SkillData || data.SkillData->Skill->IsTileSkill())
            return;
        const ScriptableSkill& skill = *data.SkillData->Skill;
        // Holds as many copies as the skill lists: if `Statuses` names the doubled status twice,
        // two more stacks are laid beside the skill's two, which makes four. A skill without that
        // status gives an empty vector, and the calls below have nothing to lay.
        const std::vector<StatusType> stacks(std::ranges::count(skill.Statuses, m_Status), m_Status);
        // A skill that lays its statuses on its caster has the extra stacks go there as well. The
        // return keeps the targets of the cast from receiving them too.
        if (skill.HasStatusTarget(TargetType::Self)) {
            SkillActions::ChangeStatuses(*data.HostEntity, stacks, {});
            return;
        }
        for (const Ref<IEntity>& target : GetTargetedFighters(*data.SkillData))
            SkillActions::ChangeStatuses(*target, stacks, {});
    }

    StatusType m_Status;
};

} // namespace

REGISTER_PASSIVE(PassiveStatus);
REGISTER_PASSIVE(PassiveStartStatus);
REGISTER_PASSIVE(PassiveSummonStatus);
REGISTER_PASSIVE(PassiveStatusSkillLaunch);
REGISTER_PASSIVE(PassiveRandomStatusSkillLaunch);
REGISTER_PASSIVE(PassiveStatusDouble);

#pragma once

#include "entities/contracts/IEntityStatuses.h"

struct SkillLaunchData;

/// The whole life of a fighter's statuses: applied, ticked, expired and removed.
/// Every change passes through `ApplyStack`, `AddStacks` or `RemoveStacks(type, stacks)`, which a networked fighter
/// sends on.
class EntityStatuses : public IEntityStatuses {
public:
    explicit EntityStatuses(bool isImmune) : m_IsImmune(isImmune) {}

    void MakeImmune() { m_IsImmune = true; }

    const std::vector<StatusData>& GetStatusesData() const override { return m_ActiveStatuses; }
    const StatusData* GetStatusData(StatusType type) const override;

    void Apply(const std::vector<StatusType>& types) override;
    void AddStacks(int stacks) override;
    void RemoveStacks(const std::vector<StatusType>& types) override;
    void RemoveStacks(int stacks) override;
    void RemoveStacks(StatusType type, int stacks) override;

protected:
    void OnCreate() override;

    virtual void ApplyStack(StatusType type);
    /// Whether this device ticks and expires the statuses and runs their effects, rather than only listing them.
    virtual bool IsInCharge() const { return true; }
    /// Whether a removal that leaves stacks is told of too, or only the one that ends the status.
    virtual bool TellsOfEveryRemoval() const { return true; }
    /// Told when the holder's turn starts or ends after it has died, so nothing is ticked or expired.
    virtual void OnDeadHolderTurn(bool /*isTurnStart*/) const {}
    /// Whether the turn-start ticks wait until the turn change has been told to everyone else.
    virtual bool TicksAfterTurnChanged() const { return false; }

private:
    /// One more stack on a status that is on, up to its cap; false when it is not on.
    bool AddStack(StatusType type);
    /// The round to date a stack by, and whether the holder's turn in it is still to come or under way.
    std::pair<int, bool> Stamp() const;
    StatusData* FindRecord(StatusType type);
    bool IsHolder(int entityId, bool isTurnStart) const;
    void OnTurnChanged(int onTurnId);
    void OnBeforeTurnEnds(int onTurnId);
    void OnLaunched(const SkillLaunchData& launch);
    Routine TriggerTurnStartRoutine();
    void Tick(StatusType type, StatusTrigger trigger, bool isBefore);

    Ref<IEntity> m_Entity;
    bool m_IsImmune;
    std::vector<StatusData> m_ActiveStatuses;
};

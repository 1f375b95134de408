#pragma once

#include "entities/contracts/IEntityStatuses.h"

struct SkillLaunchData;

/// The whole life of a fighter's statuses: applied, ticked, expired and removed.
/// Every change passes through `ApplyStack` or `RemoveStacks(type, stacks)`, which a networked fighter sends on.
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

private:
    StatusData* FindRecord(StatusType type);
    bool IsHolder(int entityId) const;
    void OnTurnChanged(int onTurnId);
    void OnBeforeTurnEnds(int onTurnId);
    void OnLaunched(const SkillLaunchData& launch);
    Routine TriggerTurnStartRoutine();
    void Tick(StatusType type, StatusTrigger trigger, bool isBefore);

    Ref<IEntity> m_Entity;
    bool m_IsImmune;
    std::vector<StatusData> m_ActiveStatuses;
};

#pragma once

#include "engine/scene/Component.h"

class IEntity;

/// A living summon, with who made it and how.
struct SummonData {
    int SummonerId = 0;
    /// -1 for the summon of a map object.
    int SkillId = 0;
    Ref<IEntity> SummonedEntity;
};

/// The living summons of a match, oldest first.
class SummonTracker : public Component {
public:
    std::vector<Ref<IEntity>> GetAliveSummons(int skillId, int summonerId) const;
    std::vector<Ref<IEntity>> GetAliveSummons(int summonerId) const;
    /// Null for a fighter that is no summon.
    const SummonData* GetSummonData(int entityId) const;
    bool HasEntity(const IEntity& entity) const;

    /// It stays listed until the referee reports its death.
    void KillSummon(Ref<IEntity> entity, bool silent);
    void KillAllSummons();

protected:
    void OnCreate() override;

    virtual void RegisterSummon(int skillId, int summonerId, IEntity& entity);
    virtual void UnRegisterSummon(int entityId);

private:
    std::vector<SummonData> m_AliveSummons;
};

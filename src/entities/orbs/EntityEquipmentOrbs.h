#pragma once

#include "engine/scene/Component.h"
#include "skills/passives/PassiveSkill.h"

/// Carries the orbs of the hero's gear into a match, and fires each when its moment comes.
class EntityEquipmentOrbs : public Component {
public:
    /// Of what the local player wears, in firing order; an orb that is worn twice is listed twice.
    static std::vector<int> GetPlayerOrbIds();

    /// Passes over ids that name no orb.
    void SetOrbs(const std::vector<int>& orbIds);
    const std::vector<const PassiveSkill*>& GetOrbs() const { return m_Orbs; }
    /// Has each orb forget what it remembered of an earlier match.
    void RefreshOrbs() const;

protected:
    void OnCreate() override;

    virtual void SetPlayerOrbs();
    virtual void TriggerOrbs(PassiveUpdateData data);

private:
    void OnMatchStarted();
    void OnTurnChanged(int onTurnId);
    void OnAnyHPChanged(const HpUpdateData& change);

    Ref<IEntity> m_Host;
    std::vector<const PassiveSkill*> m_Orbs;
};

#pragma once

#include "engine/scene/Component.h"

class EntityTemplate;
class IEntity;
struct HpUpdateData;

/// The base of the creatures that may join the enemy in an adventure match, and pay for every hit they take.
class MatchBounty : public Component {
public:
    /// Raised just before the roll, so that its odds can still be changed.
    Event<> OnBeforeSpawned;

protected:
    void OnCreate() override;
    virtual bool CanAppear() const { return true; }
    /// The creatures that the roll may bring in.
    virtual std::vector<const EntityTemplate*> Candidates() const = 0;
    virtual void TrySpawn() = 0;
    virtual void OnHit(int hitPointsLost) = 0;

    /// The match can be won while the creature lives.
    void SpawnCreature(const EntityTemplate& creature);
    /// Sends icons flying from the creature to the player, under the gain in words.
    void ShowCollectEffects(const std::string& icon, int amount, std::string_view currencyName) const;

private:
    bool MayAppear() const;
    void OnBeforeMatchStarted();
    void OnHPChanged(const HpUpdateData& change);

    Ref<IEntity> m_Creature;
};

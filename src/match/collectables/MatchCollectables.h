#pragma once

#include "engine/scene/Component.h"

class Hex;
class IEntity;
class MatchCollectable;
struct MatchCollectableData;

/// Drops pick-ups at the start of the players' turns, and gives them to whoever steps on them.
class MatchCollectables : public Component {
public:
    /// Tries on each player's turn, and the chance of each.
    static constexpr int MaxSpawnAmount = 3;
    static constexpr float SpawnChance = 0.2f;
    /// The rounds that a pick-up outlasts the one in which it appeared.
    static constexpr int LifeTimeTurns = 3;

    void Place(const MatchCollectableData& kind, const Hex& hex);
    Ref<MatchCollectable> GetCollectableOn(const Hex& hex) const;

protected:
    virtual void Collect(MatchCollectable& collectable, IEntity& entity);

private:
    void OnCreate() override;
    void OnTurnChanged();
    void SpawnCollectable();
    void OnMoved(Hex& hex, IEntity& entity);
    void OnHexDataChanged(const std::string& hexId);
    Routine CollectRoutine(Ref<MatchCollectable> collectable, Ref<IEntity> entity);
    void Destroy(MatchCollectable& collectable);

    std::vector<Ref<MatchCollectable>> m_ActiveCollectables;
};

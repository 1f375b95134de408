#pragma once

#include "contract/GameMode.h"
#include "engine/scene/Component.h"

struct HpUpdateData;

/// Repeats what happens in adventure, challenge and tower matches for the quests, which outlive those scenes.
class QuestMatchEvents : public Component {
public:
    /// With the enemy's name.
    Event<GameMode, const std::string&> OnEnemyKilled;
    /// With the hit points that it lost, whatever took them.
    Event<int> OnEnemyDamaged;
    /// With the id of the adventure stage that was won.
    Event<int> OnRoomCleared;

private:
    void OnCreate() override;
    void OnSceneLoaded(const std::string& scene);
    void OnHPChanged(const HpUpdateData& change);
};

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
    Event<> OnPlayerKilled;
    /// With the mode and the enemies killed in it, whether the match was won or not.
    Event<GameMode, int> OnMatchEnd;
    /// With the id of the adventure stage that was won, its stars now, and whether it was won for the first time.
    Event<int, int, bool> OnRoomCleared;

private:
    void OnCreate() override;
    void OnSceneLoaded(const std::string& scene);
    void FollowMatch(GameMode mode);
    void OnHPChanged(const HpUpdateData& change);

    int m_LastMatchKills = 0;
};

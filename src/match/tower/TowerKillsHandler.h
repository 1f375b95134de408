#pragma once

#include "engine/scene/Component.h"

/// Counts the enemies that fall on a floor of the tower, and hands them to the climb, which reports them.
class TowerKillsHandler : public Component {
public:
    /// Hands the floor's kills over. The finish calls it, as the match ends with the first of several deaths by one
    /// blow, and the others still count.
    void AddKills();
    /// On leaving the floor: reports whatever earlier floors left unsent.
    void ForceQuitMatch();

private:
    void OnCreate() override;

    int m_Kills = 0;
};

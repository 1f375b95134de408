#pragma once

#include "engine/scene/Component.h"

/// The pass that opens the premium row of the level rewards. The server stores it when it is paid for.
class LevelRewardsBattlePass : public Component {
public:
    bool IsOwned = false;

    /// Owns the pass and tells the backend so, again until it is heard.
    void ActivePremiumPassBackend();

private:
    void OnCreate() override;
};

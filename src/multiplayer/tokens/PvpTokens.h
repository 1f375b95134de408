#pragma once

#include "engine/scene/Component.h"

/// The local copy of the tokens that ranked matches earn and the PvP shop takes. Only the backend changes the real ones.
class PvpTokens : public Component {
public:
    int CurrentTokens = 0;
    /// With the new count.
    Event<int> OnTokensUpdated;

    void SubtractTokensLocal(int amount);

private:
    void OnCreate() override;
};

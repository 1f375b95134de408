#pragma once

#include "engine/scene/Component.h"

/// Whether the player is a member. Each perk is applied where its number is computed.
class MembershipManager : public Component {
public:
    bool IsSubscribed = false;
    Event<bool> OnUpdated;

    void Subscribe(bool save);

private:
    void OnCreate() override;
    void OnAuthenticated();
};

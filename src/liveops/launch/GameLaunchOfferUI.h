#pragma once

#include "engine/scene/Component.h"

/// Greets a returning player with one offer: the premium pass, the membership or today's skill.
class GameLaunchOfferUI : public Component {
public:
    void ShowRandomOffer();

private:
    void OnStart() override;
};

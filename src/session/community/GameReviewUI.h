#pragma once

#include "engine/scene/Component.h"

/// Asks a seasoned player, once on each device, whether they enjoy the game, and if so for a review.
class GameReviewUI : public Component {
public:
    static constexpr int MinLevelToReview = 25;

private:
    void OnStart() override;
};

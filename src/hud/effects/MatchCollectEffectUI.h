#pragma once

#include "engine/scene/Component.h"

/// Sends a handful of pieces, such as coins, from a place on the board to the player's fighter.
class MatchCollectEffectUI : public Component {
public:
    static constexpr int kMostPieces = 6;

    /// `trailColor` is "#rrggbb". Nothing flies, and `launchSound` is not played, without a living fighter of the
    /// player's. The handle stops the pieces that have not yet set off.
    RoutineHandle LaunchCollectEffect(std::string sprite, std::string trailColor, Vec2 source, int amount,
                                      std::string_view launchSound = {});

private:
    Routine CollectRoutine(std::string sprite, std::string trailColor, Vec2 source, int pieces);
};

#pragma once

#include "engine/scene/Component.h"

#include <vector>

class Hex;

/// Now and then lets a few special tiles bubble, spark or shed a leaf, unless the player has switched that off.
class HexParticles : public Component {
private:
    /// A tile picked for a particle, with the kind it had then.
    struct Pick {
        Hex* Tile;
        int KindId;
    };

    void OnStart() override;
    void LaunchParticles();
    Routine SpawnParticles(std::vector<Pick> picks);

    RoutineHandle m_Launch;
};

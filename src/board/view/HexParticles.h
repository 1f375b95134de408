#pragma once

#include "engine/scene/Component.h"

/// Now and then lets a few special tiles bubble, spark or shed a leaf, unless the player has switched that off.
class HexParticles : public Component {
private:
    void OnStart() override;
    Routine LaunchParticles();

    RoutineHandle m_Launch;
};

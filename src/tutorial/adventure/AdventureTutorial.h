#pragma once

#include "engine/scene/Component.h"
#include "rewards/obtainables/Obtainable.h"

enum class ObtainableKind;

/// Holds the player on a result screen until they have opened their first wearable, and later their first companion.
class AdventureTutorial : public Component {
private:
    void OnCreate() override;
    void Teach(ObtainableKind kind);
    void HoldForReward(ObtainableKind kind);
    void PointAtReward();
    void OnEquipShown();
    Routine PointThroughEquipWindow();

    /// Null unless the player is being held.
    Obtainable m_Reward;
};

#pragma once

#include "engine/scene/Component.h"
#include "rewards/obtainables/Obtainable.h"

enum class ObtainableKind;

/// Holds the player on a result screen until they have opened their first wearable, and later their first companion.
class AdventureTutorial : public Component {
public:
    /// The player is held until they open the won thing, whose equip button is then highlighted.
    bool IsEquipOngoing() const { return m_Reward != nullptr; }

private:
    void OnCreate() override;
    void Teach(ObtainableKind kind);
    void HoldForReward(ObtainableKind kind, const Obtainables& rewards);
    void OnEquipShown();

    /// Null unless the player is being held.
    Obtainable m_Reward;
};

#pragma once

#include "engine/scene/Component.h"

/// Enforces the special rules of the launched raid.
class RaidMechanics : public Component {
    void OnCreate() override;
};

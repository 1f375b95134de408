#pragma once

#include "engine/scene/Component.h"
#include "foundation/popups/Splash.h"

/// A short celebration of a pet, skill or companion that has just been upgraded.
class UpgradePopupUI : public Component {
public:
    void Launch(std::string_view picture, std::string_view title);

private:
    Splash m_Splash{"items/upgrades/UpgradePopupUI.qml", "show", "level-up"};
};

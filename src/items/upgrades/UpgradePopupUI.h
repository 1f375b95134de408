#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// A short celebration of a pet, skill or companion that has just been upgraded.
class UpgradePopupUI : public Component {
public:
    void Launch(std::string_view picture, std::string_view title);

private:
    Routine Play();

    ui::View m_View{"items/upgrades/UpgradePopupUI.qml", ui::Layer::Tooltip};
    ui::Clip m_Animation{m_View, "show"};
};

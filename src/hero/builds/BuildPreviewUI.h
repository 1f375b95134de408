#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// The hero as they are dressed now, with their pet, in the hero menu.
class BuildPreviewUI : public Component {
private:
    void OnCreate() override;
    void Refresh();

    ui::View m_View{"hero/builds/BuildPreviewUI.qml", "hero.preview"};
};

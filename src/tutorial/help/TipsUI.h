#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/View.h"

/// A random tip on the loading screen: one of the strings "tip_1", "tip_2" and so on.
class TipsUI : public Component {
public:
    void ShowRandomTip();

private:
    void OnCreate() override { ShowRandomTip(); }

    ui::View m_View{"tutorial/help/TipsUI.qml", "loading.tip"};
};

#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// The chances of every kind of chest and egg.
class RarityInfoUI : public Component {
public:
    void Open(bool open);

private:
    void OnCreate() override;

    ui::View m_View{"rewards/chests/RarityInfoUI.qml", ui::Layer::Popup};
    ui::Button m_Close{m_View, "close"};
    ui::List m_Items{m_View, "rarityInfoItems"};
};

#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// The help panel that every menu fills with its own lines of mark-up.
class HelpUI : public Component {
public:
    void Show(const std::vector<std::string>& lines);
    void Hide() { m_View.Hide(); }

private:
    void OnCreate() override { m_Close.OnClicked.Subscribe(this, &HelpUI::Hide); }

    ui::View m_View{"tutorial/help/HelpUI.qml", ui::Layer::Popup};
    ui::Button m_Close{m_View, "close"};
};

#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/View.h"
#include "engine/ui/Widgets.h"

/// The panel of an adventure battle that lists the three stars' conditions, and how the player stands with each.
class AdventureStarsUI : public Component {
public:
    void OpenCompletionInfoClick(bool open);

private:
    void OnCreate() override;
    void RefreshInfoTexts();

    ui::View m_StarsPanel{"modes/adventure/AdventureStarsUI.qml", ui::Layer::Popup};
    ui::Button m_Close{m_StarsPanel, "close"};
    ui::List m_Conditions{m_StarsPanel, "starConditions"};
};

#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/View.h"
#include "engine/ui/Widgets.h"

/// The one-time choice of a pack of skills, for beating the first region's boss.
class FreePackRewardUI : public Component {
public:
    /// Does nothing once a pack has been given.
    void Show();
    void Hide() { m_Panel.Hide(); }
    /// There is no record of the choice: owning every skill of one pack counts as having had it.
    static bool IsPackGiven();
    void SelectClick(int index);

private:
    void OnCreate() override;
    void InspectSkill(const ui::Value::Array& arguments) const;

    ui::View m_Panel{"modes/adventure/notices/FreePackRewardUI.qml", ui::Layer::Popup};
    ui::Button m_Close{m_Panel, "close"};
    ui::List m_Packs{m_Panel, "packs"};
};

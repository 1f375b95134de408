#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "hud/frame/BattleDocks.h"

/// One entry of the match's menu.
struct MatchButton {
    /// Its `objectName`.
    std::string Name;
    std::string Label;
    std::string Sprite;
    Callback<> OnClicked;
};

/// The buttons in the corner of a match. Two or more are folded away behind one.
class MatchButtons : public Component {
public:
    /// Call it from `OnCreate`: the rows are made once the scene's components are all created.
    void Add(MatchButton button) { m_ActiveButtons.push_back(std::move(button)); }

private:
    void OnEnable() override;
    void OnStart() override;
    void MakeRows();
    void SetUnfolded(bool unfolded);

    std::vector<MatchButton> m_ActiveButtons;
    bool m_HasRows = false;
    bool m_IsUnfolded = false;
    ui::View m_View{"hud/frame/MatchButtons.qml", BattleDocks::Hud, ui::Making::WithScene};
    ui::Button m_MoreButton{m_View, "matchMore"};
    ui::List m_Buttons{m_View, "matchButtons"};
};

#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "foundation/popups/IMenuCover.h"

struct DefaultClassBuild;

/// Presents the four hero classes to a player without skills. The pick is only recorded: it changes no skill.
class FirstBuildPickUI : public Component, public IMenuCover {
public:
    void ForceOpenFirstPickPanel();
    /// Opens the pick scene unless a pick was confirmed before; says whether it opened.
    bool TryOpenFirstPickPanel();
    static bool IsPickDone();
    bool IsAllowedForFirstPick() const;
    bool IsOpen() const { return m_View.IsVisible(); }
    bool CoversMenu() const override { return m_View.IsVisible(); }

    /// Picks a class by name; ignored once confirmed, and while another is picked.
    void PickBuild(const std::string& name);
    /// An empty pick is taken as the warrior's. A second confirmation is told and stored again.
    void ConfirmSelectionClick();
    void CancelSelectionClick();

private:
    void OnCreate() override;
    void OpenPickScene();
    Routine ShowInfo();
    Routine ConfirmSelection();
    /// The figure, effect and sound of the picked name.
    void SetPickedBuild();
    void Flourish();
    void SetButtonsInteractable(bool interactable);
    /// Eases the pick scene's view, as a camera would be, from `from` times its size to `to` times it.
    Routine Zoom(float smooth, float from, float to);

    std::string m_PickedBuildName;
    const DefaultClassBuild* m_PickedBuild = nullptr;
    bool m_HasConfirmed = false;
    float m_ZoomVelocity = 0;

    ui::View m_View{"hero/firstpick/FirstBuildPickUI.qml", ui::Layer::Popup};
    ui::List m_Classes{m_View, "classes"};
    ui::List m_Cards{m_View, "classSkills"};
    ui::Button m_SelectButton{m_View, "confirmClass"};
    ui::Button m_CancelButton{m_View, "cancelClass"};
};

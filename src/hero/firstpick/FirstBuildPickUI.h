#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "foundation/backkey/IBackKeyBlocker.h"

struct DefaultClassBuild;

/// Presents the four hero classes to a player without skills. The pick is only recorded: it changes no skill.
class FirstBuildPickUI : public Component, public IBackKeyBlocker {
public:
    void ForceOpenFirstPickPanel();
    /// Opens the pick scene unless a pick was confirmed before; says whether it opened.
    bool TryOpenFirstPickPanel();
    static bool IsPickDone();
    bool IsAllowedForFirstPick() const;
    bool IsOpen() const { return m_View.IsVisible(); }
    bool BlocksBackKey() const override { return m_View.IsVisible(); }

private:
    void OnCreate() override;
    void PickBuild(int index);
    void CancelSelectionClick();
    Routine ConfirmSelection();
    void Flourish();

    const DefaultClassBuild* m_PickedBuild = nullptr;
    bool m_HasConfirmed = false;

    ui::View m_View{"hero/firstpick/FirstBuildPickUI.qml", ui::Layer::Popup};
    ui::List m_Classes{m_View, "classes"};
    ui::List m_Cards{m_View, "classSkills"};
    ui::Button m_SelectButton{m_View, "confirmClass"};
    ui::Button m_CancelButton{m_View, "cancelClass"};
};

#pragma once

#include "foundation/backkey/IBackKeyBlocker.h"
#include "foundation/effects/TextTypeWriter.h"

/// A guide's words, typed out, with a button to go on.
class DialogUI : public Component, public IBackKeyBlocker {
public:
    void LaunchDialog(std::string_view text, Callback<> onClosed = {});
    /// Does nothing while the text is being typed.
    void ContinueClick();

    bool IsShown() const { return m_View.IsVisible(); }
    bool BlocksBackKey() const override { return IsShown(); }

private:
    void OnCreate() override;

    ui::View m_View{"foundation/popups/DialogUI.qml", ui::Layer::Guide};
    TextTypeWriter m_DialogText{*this, m_View, "dialogText"};
    ui::Button m_Skip{m_View, "dialogSkip"};
    ui::Button m_Continue{m_View, "dialogContinue"};
    ui::Clip m_ShowClip{m_View, "show_tut_section_panel"};
    Callback<> m_OnDialogClosed;
    Ref<SceneObject> m_ContinuePulse;
};

#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// A question with two buttons or, without `onConfirmed`, a message with one. Texts are mark-up.
class ModularPopupUI : public Component {
public:
    void Show(std::string_view title, std::string_view desc, std::string_view confirmText, std::string_view cancelText,
              Callback<> onConfirmed = {});
    void Hide() { m_View.Hide(); }
    bool IsShown() const { return m_View.IsVisible(); }

    /// Warns, and returns true, when the hero would go into battle without a skill.
    bool ShowNoSkillsSelectedWarning();

private:
    void OnCreate() override;
    void ConfirmClick();

    ui::View m_View{"foundation/popups/Question.qml", ui::Layer::Popup};
    ui::Button m_ButtonConfirm{m_View, "confirm"};
    ui::Button m_ButtonCancel{m_View, "cancel"};
    Callback<> m_OnConfirmed;
};

#pragma once

#include "foundation/popups/ModalDialog.h"

/// A question with two buttons or, without `onConfirmed`, a message with one. Texts are mark-up.
class ModularPopupUI : public ModalDialog {
public:
    ModularPopupUI() : ModalDialog("foundation/popups/Question.qml") {}

    void Show(std::string_view title, std::string_view desc, std::string_view confirmText, std::string_view cancelText,
              Callback<> onConfirmed = {});

    /// Warns, and returns true, when the hero would go into battle without a skill.
    bool ShowNoSkillsSelectedWarning();

private:
    void OnCreate() override;
    void ConfirmClick();

    ui::Button m_ButtonConfirm{m_View, "confirm"};
    ui::Button m_ButtonCancel{m_View, "cancel"};
    Callback<> m_OnConfirmed;
};

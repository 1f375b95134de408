#pragma once

#include "foundation/popups/ModalDialog.h"

/// The yes-or-no question of the guild screens. A yes leaves it open, for the caller to close when it has its answer.
class ConfirmationUI : public ModalDialog {
public:
    ConfirmationUI() : ModalDialog("foundation/popups/Question.qml") {}

    void Open(std::string_view title, std::string_view desc, Callback<> positiveListener);
    /// Adds a summary of the guild in question, as plain text.
    void SetGuildData(std::string_view name, std::string_view members, std::string_view exp);

private:
    void OnCreate() override;

    ui::Button m_PositiveButton{m_View, "confirm"};
    ui::Button m_NegativeButton{m_View, "cancel"};
    Callback<> m_PositiveListener;
};

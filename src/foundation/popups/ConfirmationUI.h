#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// The yes-or-no question of the guild screens. A yes leaves it open, for the caller to close when it has its answer.
class ConfirmationUI : public Component {
public:
    void Open(std::string_view title, std::string_view desc, Callback<> positiveListener);
    /// Adds a summary of the guild in question, as plain text.
    void SetGuildData(std::string_view name, std::string_view members, std::string_view exp);
    void CloseClick() { m_View.Hide(); }

private:
    void OnCreate() override;

    ui::View m_View{"foundation/popups/Question.qml", ui::Layer::Popup};
    ui::Button m_PositiveButton{m_View, "confirm"};
    ui::Button m_NegativeButton{m_View, "cancel"};
    Callback<> m_PositiveListener;
};

#pragma once

#include "engine/ui/View.h"
#include "engine/ui/Widgets.h"

/// A view built on StandInDialog.qml, which asks one question at a time.
class StandInDialog : public ui::View {
public:
    explicit StandInDialog(std::string file);

    /// `onAnswer` learns whether the player accepted. While the dialog is open, another question is declined at once.
    void Ask(Callback<bool> onAnswer);

private:
    void Close(bool isAccepted);

    ui::Button m_Accept{*this, "standInAccept"};
    ui::Button m_Cancel{*this, "standInCancel"};
    Callback<bool> m_OnAnswer;
};

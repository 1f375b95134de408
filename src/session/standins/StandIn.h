#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/View.h"
#include "engine/ui/Widgets.h"
#include "foundation/backkey/IBackKeyBlocker.h"

/// The base of a stand-in that faces the player, with a view built on StandInDialog.qml. The back key declines it,
/// and reaches nothing behind it: the service's own window, which it stands in for, takes the key before the game.
class StandIn : public Component, public IBackKeyBlocker {
public:
    bool BlocksBackKey() const override { return m_Dialog.IsVisible(); }

protected:
    explicit StandIn(std::string file);

    /// `onAnswer` learns whether the player accepted. While the dialog is open, another question is declined at once.
    void Ask(Callback<bool> onAnswer);

    ui::View m_Dialog;

private:
    void OnBack();
    void Close(bool isAccepted);

    ui::Button m_Accept{m_Dialog, "standInAccept"};
    ui::Button m_Cancel{m_Dialog, "standInCancel"};
    Callback<bool> m_OnAnswer;
};

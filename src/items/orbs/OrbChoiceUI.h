#pragma once

#include "foundation/popups/ModalDialog.h"

class PassiveSkill;

/// The choice of a crafted orb for a socket, or of none.
class OrbChoiceUI : public ModalDialog {
public:
    OrbChoiceUI() : ModalDialog("items/orbs/OrbChoiceUI.qml") {}

    /// `onChosen` gets null for emptying the socket, and is not called when the list is just closed.
    void Show(Callback<const PassiveSkill*> onChosen);

private:
    void OnCreate() override;
    void ShowTooltip(int index);

    /// The first is null.
    std::vector<const PassiveSkill*> m_Choices;
    Callback<const PassiveSkill*> m_OnChosen;
    ui::List m_List{m_View, "choices"};
};

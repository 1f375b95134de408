#pragma once

#include "foundation/popups/ModalDialog.h"

/// The list, in the menu of a tower match, of what a climb that ended on this floor could drop.
class TowerRewardsUI : public ModalDialog {
public:
    TowerRewardsUI() : ModalDialog("modes/tower/TowerRewardsUI.qml") {}

private:
    void OnCreate() override;
    void Open();

    ui::List m_Drops{m_View, "drops"};
};

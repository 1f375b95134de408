#pragma once

#include "foundation/popups/ModalDialog.h"

/// The chances of every kind of chest and egg.
class RarityInfoUI : public ModalDialog {
public:
    RarityInfoUI() : ModalDialog("rewards/chests/RarityInfoUI.qml") {}

    void Show();

private:
    ui::List m_Items{m_View, "rarityInfoItems"};
};

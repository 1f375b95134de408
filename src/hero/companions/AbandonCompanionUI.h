#pragma once

#include "foundation/popups/ModalDialog.h"

/// Asks which of the selected companions makes room for another.
class AbandonCompanionUI : public ModalDialog {
public:
    AbandonCompanionUI() : ModalDialog("hero/companions/AbandonCompanionUI.qml") {}

    /// `onChosen` gets the index of a card.
    void Show(const std::vector<ui::Props>& cards, Callback<int> onChosen) {
        m_OnChosen = std::move(onChosen);
        m_Cards.SetRows(cards);
        ShowDialog();
    }

private:
    void OnCreate() override {
        m_View.On("picked", this, [this](int index) {
            Hide();
            std::exchange(m_OnChosen, {})(index);
        });
    }

    Callback<int> m_OnChosen;
    ui::List m_Cards{m_View, "selected"};
};

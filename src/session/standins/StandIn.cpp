#include "session/standins/StandIn.h"

// In front of everything, as the real services' windows are, and so also of the processing panel.
StandIn::StandIn(std::string file) : m_Dialog(std::move(file), ui::Layer::Alert) {
    m_Accept.OnClicked.Subscribe(this, [this] { Close(true); });
    m_Cancel.OnClicked.Subscribe(this, [this] { Close(false); });
}

void StandIn::Ask(Callback<bool> onAnswer) {
    if (m_Dialog.IsVisible()) {
        onAnswer(false);
        return;
    }
    m_OnAnswer = std::move(onAnswer);
    m_Dialog.Show();
}

void StandIn::Close(bool isAccepted) {
    m_Dialog.Hide();
    std::exchange(m_OnAnswer, {})(isAccepted);
}

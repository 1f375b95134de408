#include "session/standins/StandInDialog.h"

// In front of everything, as the real services' windows are, and so also of the processing panel.
StandInDialog::StandInDialog(std::string file) : View(std::move(file), ui::Layer::Alert) {
    m_Accept.OnClicked.Subscribe(this, [this] { Close(true); });
    m_Cancel.OnClicked.Subscribe(this, [this] { Close(false); });
}

void StandInDialog::Ask(Callback<bool> onAnswer) {
    if (IsVisible()) {
        onAnswer(false);
        return;
    }
    m_OnAnswer = std::move(onAnswer);
    Show();
}

void StandInDialog::Close(bool isAccepted) {
    Hide();
    std::exchange(m_OnAnswer, {})(isAccepted);
}

#include "session/standins/StandIn.h"

#include "engine/platform/Input.h"

// In front of everything, as the real services' windows are, and so also of the processing panel.
StandIn::StandIn(std::string file) : m_Dialog(std::move(file), ui::Layer::Alert) {
    m_Accept.OnClicked.Subscribe(this, [this] { Close(true); });
    m_Cancel.OnClicked.Subscribe(this, [this] { Close(false); });
    Input::Current().OnBack.Subscribe(this, &StandIn::OnBack);
}

void StandIn::Ask(Callback<bool> onAnswer) {
    if (m_Dialog.IsVisible()) {
        onAnswer(false);
        return;
    }
    m_OnAnswer = std::move(onAnswer);
    m_Dialog.Show();
}

void StandIn::OnBack() {
    // It has to go on blocking the key until everybody has heard of this press.
    if (m_Dialog.IsVisible())
        After(0, [this] {
            if (m_Dialog.IsVisible())
                Close(false);
        });
}

void StandIn::Close(bool isAccepted) {
    m_Dialog.Hide();
    std::exchange(m_OnAnswer, {})(isAccepted);
}

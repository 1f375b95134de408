#include "foundation/popups/DialogUI.h"

#include "foundation/audio/GameAudio.h"

void DialogUI::LaunchDialog(std::string_view text, Callback<> onClosed) {
    m_View.Show();
    m_ShowClip.Play();
    m_DialogText.TypeWrite(text);
    GameAudio::PlaySound("dialog");
    m_OnDialogClosed = std::move(onClosed);
}

void DialogUI::ContinueClick() {
    if (m_DialogText.Running())
        return;
    // Hidden first, since the action may launch the next dialog.
    m_View.Hide();
    std::exchange(m_OnDialogClosed, {})();
}

void DialogUI::OnCreate() {
    m_Skip.OnClicked.Subscribe(this, [this] { m_DialogText.Finish(); });
    m_Continue.OnClicked.Subscribe(this, &DialogUI::ContinueClick);
}

#include "foundation/popups/DialogUI.h"

#include "foundation/audio/GameAudio.h"
#include "foundation/effects/WidgetMotion.h"

void DialogUI::LaunchDialog(std::string_view text, Callback<> onClosed) {
    m_View.Show();
    m_ShowClip.Play();
    m_DialogText.TypeWrite(text);
    GameAudio::PlaySound("dialog");
    m_OnDialogClosed = std::move(onClosed);
    // Each dialog's button pulses afresh, and a hidden one not at all.
    m_Continue.Set("fadedOut", false);
    if (m_ContinuePulse)
        m_ContinuePulse->Destroy();
    m_ContinuePulse = &Instantiate(
        "ContinuePulse", [this](SceneObject& pulse) { pulse.Add<ColorDissolveEffectUI>(m_View, "dialogContinue"); },
        &Object());
}

void DialogUI::ContinueClick() {
    if (m_DialogText.Running())
        return;
    // Hidden first: the action may launch the next dialog, which hiding it afterwards would take away unread.
    m_View.Hide();
    if (const Ref<SceneObject> pulse = std::exchange(m_ContinuePulse, nullptr))
        pulse->Destroy();
    std::exchange(m_OnDialogClosed, {})();
}

void DialogUI::OnCreate() {
    m_Skip.OnClicked.Subscribe(this, [this] { m_DialogText.Finish(); });
    m_Continue.OnClicked.Subscribe(this, &DialogUI::ContinueClick);
}

#include "foundation/popups/TimedPopupUI.h"

#include "foundation/audio/GameAudio.h"

void TimedPopupUI::LaunchError(float duration, std::string_view text) {
    GameAudio::PlaySound("error");
    // An earlier error's wait goes on: the newer text shows at once, and goes when the earlier one's time is up.
    Start(ShowFor(duration, std::string(text), true));
}

void TimedPopupUI::LaunchInfo(std::string_view text, std::string_view sound) {
    SkipPopupClick();
    Start(ShowFor(kInfoSeconds, std::string(text), false));
    GameAudio::PlaySound(sound);
}

void TimedPopupUI::SkipPopupClick() {
    StopAllRoutines();
    m_View.Hide();
}

void TimedPopupUI::OnCreate() {
    m_Toast.OnClicked.Subscribe(this, &TimedPopupUI::SkipPopupClick);
}

Routine TimedPopupUI::ShowFor(float duration, std::string text, bool isError) {
    m_Text = std::move(text);
    m_View.Set({{"text", m_Text}, {"isError", isError}});
    m_View.Show();
    m_Appear.Play();
    co_await Seconds(duration);
    m_View.Hide();
}

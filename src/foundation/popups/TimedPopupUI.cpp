#include "foundation/popups/TimedPopupUI.h"

#include "foundation/audio/GameAudio.h"

TimedPopupUI::Toast::Toast(bool isError) {
    View.Set("isError", isError);
}

void TimedPopupUI::LaunchError(float duration, std::string_view text) {
    GameAudio::PlaySound("error");
    // An earlier error's wait goes on: the newer text shows at once, and goes when the earlier one's time is up.
    Start(ShowFor(true, duration, std::string(text)));
}

void TimedPopupUI::LaunchInfo(std::string_view text, std::string_view sound) {
    SkipPopupClick();
    Start(ShowFor(false, kInfoSeconds, std::string(text)));
    GameAudio::PlaySound(sound);
}

void TimedPopupUI::SkipPopupClick() {
    StopAllRoutines();
    m_Error.View.Hide();
    m_Info.View.Hide();
}

void TimedPopupUI::OnCreate() {
    for (Toast* toast : {&m_Error, &m_Info})
        toast->Panel.OnClicked.Subscribe(this, &TimedPopupUI::SkipPopupClick);
}

Routine TimedPopupUI::ShowFor(bool isError, float duration, std::string text) {
    Toast& toast = isError ? m_Error : m_Info;
    m_Text = std::move(text);
    // An error over a piece of news stands below it.
    const bool isUnder = isError && m_Info.View.IsVisible();
    toast.View.Set({{"text", m_Text}, {"isUnder", isUnder}});
    toast.View.Show();
    toast.Appear.Play();
    co_await Seconds(duration);
    toast.View.Hide();
}

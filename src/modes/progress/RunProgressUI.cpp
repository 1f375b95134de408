/*
 * Shows the run's number on the plate and announces new fights with a sound and a banner. Where
 * there is a `SeriesMatchManager`, the plate waits for its `OnFightBegun`; otherwise it is filled
 * once from the current match's score.
 */
#include "modes/progress/RunProgressUI.h"

#include "foundation/audio/GameAudio.h"
#include "match/series/SeriesMatchManager.h"

namespace {

constexpr float kAnnounceSeconds = 0.9f;

} // namespace

void RunProgressUI::OnCreate() {
    if (const Ref<SeriesMatchManager> series = Find<SeriesMatchManager>())
        series->OnFightBegun.Subscribe(this, &RunProgressUI::Announce);
    else
        Show(MatchManager::DescribeCurrent().Score);
}

void RunProgressUI::Show(int number) {
    m_Plate.Set("text", fmt::format("{}: {}", m_Unit, number));
    m_Plate.Show();
}

void RunProgressUI::Announce(int number) {
    Show(number);
    GameAudio::PlaySound("banner");
    ShowBanner(fmt::format("{}: {}", m_Unit, number), kAnnounceSeconds);
}

void RunProgressUI::ShowBanner(std::string text, float seconds) {
    m_Banner.Set("text", std::move(text));
    // Ends a banner that is still waiting, which would otherwise hide the new one too early. It
    // stops every routine of this component, so one added later would end here too.
    StopAllRoutines();
    Start(BannerRoutine(seconds));
}

Routine RunProgressUI::BannerRoutine(float seconds) {
    m_Banner.Show();
    // A banner cut short may have left this clip playing.
    m_Vanish.Stop();
    m_Appear.Play();
    co_await Seconds(seconds);
    co_await m_Vanish.PlayToEnd();
    m_Banner.Hide();
}

#include "match/guides/MatchGuides.h"

#include "engine/platform/Prefs.h"
#include "foundation/audio/GameAudio.h"
#include "match/flow/MatchManager.h"
#include "match/referee/MatchState.h"
#include "modes/unlocks/GameModeTracker.h"

namespace {

constexpr float kDelay = 1.3f;

struct MatchGuideData {
    const char* SaveKey;
    GameMode Mode;
    bool IsForTeams;
    const char* Description;
};

constexpr MatchGuideData kGuides[] = {
    {"mguide_4", GameMode::Adventure, true, "A team mission! Keep your ally alive to win."},
    {"mguide_5", GameMode::Tower, false, "Climb up the tower. Reward will be given when you die."},
};

const MatchGuideData* GetNotShownGuide() {
    for (const MatchGuideData& guide : kGuides) {
        if (!Prefs::Has(guide.SaveKey) && guide.Mode == GameModeTracker::Mode() &&
            (!guide.IsForTeams || MatchManager::DescribeCurrent().IsTeam))
            return &guide;
    }
    return nullptr;
}

} // namespace

void MatchGuides::OnCreate() {
    MatchState& match = *Find<MatchState>();
    match.OnMatchStarted.Subscribe(this, [this] { Start(ShowGuideRoutine()); });
    match.OnMatchEnded.Subscribe(this, [this] {
        StopAllRoutines();
        m_View.Hide();
    });
    match.OnBeforeTurnEnds.Subscribe(this, &MatchGuides::HideGuide);
    m_Close.OnClicked.Subscribe(this, &MatchGuides::HideGuide);
}

void MatchGuides::HideGuide() {
    if (m_View.IsVisible() && !m_IsAnimating)
        Start(HideRoutine());
}

Routine MatchGuides::ShowGuideRoutine() {
    co_await Seconds(kDelay);
    const MatchGuideData* guide = GetNotShownGuide();
    if (!guide)
        co_return;
    Prefs::SetInt(guide->SaveKey, 1);
    m_IsAnimating = true;
    m_View.Show();
    GameAudio::PlaySound("notification");
    co_await m_ShowAnimation.PlayToEnd();
    m_GuideText.SetText(guide->Description);
    m_IsAnimating = false;
}

Routine MatchGuides::HideRoutine() {
    m_IsAnimating = true;
    m_GuideText.SetText("");
    co_await m_HideAnimation.PlayToEnd();
    m_View.Hide();
}

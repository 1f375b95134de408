#include "match/autoplay/MatchAutoPlay.h"

#include "ai/control/AIControllerPlayer.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "entities/contracts/IEntity.h"
#include "foundation/popups/DialogUI.h"
#include "foundation/text/Strings.h"
#include "match/flow/MatchManager.h"
#include "match/referee/IMatchOpening.h"
#include "match/referee/MatchState.h"
#include "modes/unlocks/GameModeTracker.h"

namespace {

struct AutoPlayChoice {
    bool IsActive = false;
};

} // namespace

void MatchAutoPlay::OnCreate() {
    IMatchOpening::MakeAhead(*this, m_View);
    MatchState& match = *Find<MatchState>();
    match.OnMatchStarted.Subscribe(this, [this] { m_View.Show(); });
    match.OnRoundChanged.Subscribe(this, &MatchAutoPlay::OnRoundChanged);
    m_AutoButton.OnClicked.Subscribe(this, &MatchAutoPlay::RefreshAutoPlayClick);
}

void MatchAutoPlay::RefreshAutoPlayClick() {
    if (GameModeTracker::Mode() != GameMode::Adventure || Prefs::Has(TutorialKey))
        return RefreshAIController();
    Prefs::SetInt(TutorialKey, 1);
    Find<DialogUI>()->LaunchDialog(Strings::DialogEnableAutoPlay, {this, &MatchAutoPlay::RefreshAIController});
}

void MatchAutoPlay::RefreshAIController() {
    bool isRunning = false;
    for (const Ref<IEntity>& player : Find<MatchState>()->GetMyAlivePlayers()) {
        if (const Ref<AIControllerPlayer> controller = player->Get<AIControllerPlayer>())
            isRunning = controller->RefreshAutoPlay();
    }
    AppState<AutoPlayChoice>().IsActive = isRunning;
    m_View.Set("running", isRunning);
    Log::Info("[MatchAutoPlay] IsRunning: {}", isRunning ? "True" : "False");
    if (std::exchange(m_IsRunning, isRunning) != isRunning)
        OnAutoPlayStateChanged.Raise(isRunning);
}

void MatchAutoPlay::OnRoundChanged(int round) {
    if (round != MatchState::FIRST_ROUND)
        return;
    const GameMode mode = GameModeTracker::Mode();
    if (mode == GameMode::Tower && MatchManager::DescribeCurrent().Score == 1)
        AppState<AutoPlayChoice>().IsActive = false;
    if (mode == GameMode::Tower || (mode == GameMode::Adventure && !IsStartStoryPending))
        Resume();
}

void MatchAutoPlay::OnAdventureScenarioFinished() {
    IsStartStoryPending = false;
    // A story hands control to the player, who must not act alongside the AI.
    if (m_IsRunning)
        Find<MatchState>()->SetPlayState(MatchPlayState::Spectator);
    Resume();
}

void MatchAutoPlay::Resume() {
    // Only while it is off and the match goes on: the click switches it either way, so a story that ends while
    // auto-play runs would switch it off, and one after the end would start the AI in a finished match.
    if (AppState<AutoPlayChoice>().IsActive && !m_IsRunning && !Find<MatchState>()->IsMatchOver())
        RefreshAutoPlayClick();
}

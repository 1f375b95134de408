#include "drive/AutoFight.h"

#include "ai/control/AIControllerPlayer.h"
#include "match/referee/MatchState.h"
#include "tutorial/story/Story.h"

namespace {

// Goes to the fighters directly, since not every mode offers the auto-play switch and the switch is remembered.
void HandHeroesToAI() {
    if (const Ref<Story> story = Find<Story>())
        story->EndScenarioClick();
    for (const Ref<AIControllerPlayer>& controller : FindAll<AIControllerPlayer>()) {
        if (!controller->IsPlaying())
            controller->RefreshAutoPlay();
    }
}

} // namespace

AutoFight::AutoFight() : m_Match(Find<MatchState>()) {
    m_Match->OnMatchEnded.Subscribe(this, [this](bool isWon) { m_IsWon = isWon; });
    m_Match->OnAfterTurnChanged.Subscribe(this, HandHeroesToAI);
    HandHeroesToAI();
}

bool AutoFight::HasEnded() const {
    return m_IsWon || !m_Match || m_Match->IsMatchOver();
}

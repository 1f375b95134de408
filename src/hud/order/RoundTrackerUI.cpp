/*
 * Rewrites and shows the label at each round change, with the warning on only if an arena exists
 * and can be filled next round.
 */
#include "hud/order/RoundTrackerUI.h"

#include "board/state/ChallengeHexMapState.h"
#include "match/referee/MatchState.h"

void RoundTrackerUI::OnCreate() {
    Find<MatchState>()->OnRoundChanged.Subscribe(this, &RoundTrackerUI::Refresh);
}

void RoundTrackerUI::Refresh(int round) {
    const Ref<ChallengeHexMapState> arena = Find<ChallengeHexMapState>();
    m_View.Set({{"text", "Round: " + std::to_string(round)}, {"warning", arena && arena->CanBeFilledNextRound(round)}});
    m_View.Show();
}

/*
 * Opens a panel from a match button and fills it with the star conditions and their current state.
 * Opening and closing both go through OpenCompletionInfoClick, which keeps the panel's visibility
 * and the input lock in step.
 */
#include "modes/adventure/AdventureStarsUI.h"

#include "foundation/input/InputState.h"
#include "hud/frame/MatchButtons.h"
#include "match/referee/MatchState.h"
#include "modes/adventure/AdventureStars.h"

#include <fmt/format.h>

void AdventureStarsUI::OpenCompletionInfoClick(bool open) {
    // The input lock is counted: a second opening would add a lock that the one closing never takes away.
    if (open == m_StarsPanel.IsVisible())
        return;
    // The texts are a snapshot taken at opening; they do not follow the battle while the panel
    // stays open.
    if (open)
        RefreshInfoTexts();
    m_StarsPanel.SetVisible(open);
    InputState::LockInput(this, open);
}

void AdventureStarsUI::OnCreate() {
    Find<MatchButtons>()->Add({"starsButton", "Stars", "ui/star", {this, [this] { OpenCompletionInfoClick(true); }}});
    const auto close = [this] { OpenCompletionInfoClick(false); };
    m_Close.OnClicked.Subscribe(this, close);
    // The end of the match also closes the panel, which releases the input lock; with the panel
    // already closed, the call does nothing.
    Find<MatchState>()->OnMatchEnded.Subscribe(this, close);
}

void AdventureStarsUI::RefreshInfoTexts() {
    const AdventureStars& stars = *Find<AdventureStars>();
    const MatchState& match = *Find<MatchState>();
    // The caps themselves are still allowed, so one is added for the "less than" wording: a cap of
    // 66 reads as less than 67.
    m_Conditions.SetRows({
        {{"text", "Defeat all enemies"}, {"holds", match.IsMatchOver()}},
        {{"text", fmt::format("Take less than {}({}) damage", stars.MaxDamage() + 1, stars.DamageTaken())},
         {"holds", stars.IsWithinDamage()}},
        {{"text", fmt::format("Match duration is less than {}({}) rounds", stars.MaxRounds() + 1, match.Round())},
         {"holds", stars.IsWithinRounds()}},
    });
}

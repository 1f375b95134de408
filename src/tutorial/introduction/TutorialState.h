#pragma once

#include "match/referee/MatchState.h"

/// The referee of the introduction, where only the hero's death or the script ends the match.
class TutorialState : public MatchState {
public:
    /// Starts round 1, and the match if this is its first scenario.
    void ResetRound();
    /// Takes every fighter off the board, without any of them counting as killed.
    void ClearBoard();
    /// Every ending is reported as a win, so that the closing scene also follows a scripted death.
    void EndTutorial();

    void SetEntityDeath(int entityId, const std::string& entityName) override;

private:
    bool m_IsClearing = false;
};

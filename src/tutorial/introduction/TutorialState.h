#pragma once

#include "match/referee/MatchState.h"

/// The referee of the introduction, where only the hero's death or the script ends the match.
class TutorialState : public MatchState {
public:
    /// Starts the match and its round 1.
    void LaunchTutorial();
    /// Starts round 1 of a later scenario.
    void ResetRound();
    /// Takes every fighter off the board, without any of them counting as killed.
    void ClearBoard();
    /// Every ending is reported as a win, so that the closing scene also follows a scripted death.
    void EndTutorial(bool playerWon);

    void SetEntityDeath(int entityId, const std::string& entityName) override;

private:
    bool m_IsClearing = false;
};

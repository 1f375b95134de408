#pragma once

#include "modes/launch/DifficultySelectorUI.h"
#include "modes/launch/ModePageUI.h"

/// The page of opponents, each with its quests and a choice of difficulty.
class ChallengeUI : public ModePageUI {
public:
    int GetId() const override { return 1; }
    ChallengeUI();

private:
    std::vector<ModePageEntry> GetEntries() const override;
    ModePageDetails GetDetails(int index) const override;
    std::vector<std::string> GetHelp() const override;
    void Launch(int index) override;
    int GetFirstSelection() const override;
    void OnSelected(int index) override;
    bool IsLaunchOffered() const override;
    void OnCreate() override;
    void OnStart() override;
    void OnShown();
    /// The first opening gives a ticket, so that the first challenge is free.
    void OnOpening() override;
    /// Opens the page at once, without a transition.
    void OnUnlockConfirmed() override;

    Difficulty m_Difficulty = Difficulty::Normal;
    DifficultySelectorUI m_DifficultySelector{m_View, "difficulty"};
    ui::List m_Quests{m_View, "challengeQuests"};
};

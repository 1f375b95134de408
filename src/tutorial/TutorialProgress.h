#pragma once

#include <string_view>

/// How far a new player has come, by the numbers that the attribution service knows.
enum class TutorialStep {
    FirstTask,
    SecondTask,
    ScenarioEnded,
    FirstStageOpened,
    FirstLootShown,
    WearableOpened,
    SecondStageOpened,
    SkillDialogOpened,
    HeroMenuOpened,
    SkillDetailsShown,
    SkillSelected,
    ThirdStageOpened,
    CompanionOpened
};

/// What this device remembers of the tutorials, and what it reports of them.
namespace TutorialProgress {

bool IsIntroductionDone();
void CompleteIntroduction();

bool IsTutorialDone(std::string_view key);
/// Stores the flag, and sends the analytics event of that name.
void CompleteTutorial(std::string_view key);

void DispatchStep(TutorialStep step);
void DispatchFinish();

} // namespace TutorialProgress

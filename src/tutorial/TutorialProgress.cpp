/*
 * Keeps tutorial flags in the device's preferences and forwards progress to analytics. Storing a
 * flag and dispatching a step are separate calls, so callers choose when each happens.
 */
#include "tutorial/TutorialProgress.h"

#include "engine/platform/Prefs.h"
#include "session/services/CustomAnalytics.h"

namespace TutorialProgress {

namespace {

constexpr const char* TutorialSaveKey = "tuta";

} // namespace

bool IsIntroductionDone() {
    // The key's presence is enough here, whatever its value, whereas IsTutorialDone wants exactly
    // 1.
    return Prefs::Has(TutorialSaveKey);
}

void CompleteIntroduction() {
    Prefs::SetInt(TutorialSaveKey, 1);
}

bool IsTutorialDone(std::string_view key) {
    return Prefs::GetInt(key) == 1;
}

void CompleteTutorial(std::string_view key) {
    Prefs::SetInt(key, 1);
    CustomAnalytics::Trigger(key);
}

void DispatchStep(TutorialStep step) {
    // The enum's position is what gets sent, FirstTask as 0 and FirstStageOpened as 3, so
    // inserting or reordering values changes the meaning of reported steps.
    CustomAnalytics::SendAttributionEvent("tutorial", {{"step", std::to_string(static_cast<int>(step))}});
}

void DispatchFinish() {
    CustomAnalytics::SendAttributionEvent("tutorial_finish", {{"", ""}});
}

} // namespace TutorialProgress

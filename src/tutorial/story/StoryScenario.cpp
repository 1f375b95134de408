/*
 * Reads the story scenes from content and remembers in the device's preferences which have been
 * played.
 */
#include "tutorial/story/StoryScenario.h"

#include "engine/content/Content.h"
#include "engine/platform/Prefs.h"

#include <fmt/format.h>

namespace {

// The trigger is not part of the key, so scenes that share a number also share their played mark.
std::string GetSaveKey(int levelNumber) {
    return fmt::format("story_{}", levelNumber);
}

} // namespace

// A text node names the speaker and leaves the index at 0; any other node is taken as an enemy
// with its index.
StoryScenarioStep::StoryScenarioStep(const ContentNode& node)
    : Target(node.IsText() ? node.As<TargetType>() : TargetType::Enemy),
      EnemyIndex(node.IsText() ? 0 : node.Get<int>("Enemy")) {}

std::string StoryScenarioStep::GetStringKey(int levelNumber, int step) {
    return fmt::format("story_{}_{}", levelNumber, step);
}

std::string StoryScenarioStep::GetStringKey(int regionNumber, int levelNumber, int step) {
    return fmt::format("story_{}_{}_{}", regionNumber, levelNumber, step);
}

StoryScenario::StoryScenario(const ContentNode& node)
    : LevelNumber(node.Get<int>("LevelNumber")),
      Trigger(node.Get("Trigger", StoryTrigger::MatchStart)),
      Steps(node.Get<std::vector<StoryScenarioStep>>("Steps")) {}

bool StoryScenario::IsCompleted() const {
    return Prefs::Has(GetSaveKey(LevelNumber));
}

void StoryScenario::Complete() const {
    Prefs::SetInt(GetSaveKey(LevelNumber), 1);
}

StoryScenarios::StoryScenarios() {
    const ContentNode file = Content::Load("tutorial/story.json");
    file.Read("Introduction", Introduction);
    file.Read("Adventure", Adventure);
    // A misspelled list name is reported here instead of passing as an empty catalog.
    file.RejectUnreadFields();
}

const StoryScenarios& StoryScenarios::Get() {
    return Content::Catalog<StoryScenarios>();
}

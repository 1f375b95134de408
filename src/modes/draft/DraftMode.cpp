/*
 * Keeps the state of one draft run and carries it from launch to report. Launch resets the run and
 * loads the scene, each further wave replaces the skill ids, and finishing hands the run to the
 * backend, whose answer goes through EndRun before it reaches the caller.
 */
#include "modes/draft/DraftMode.h"

#include "liveops/levels/Levels.h"
#include "modes/launch/ModeLoot.h"
#include "multiplayer/feed/EventFeed.h"
#include "session/gateway/BackendAPI.h"
#include "session/startup/SceneLoader.h"
#include "skills/ScriptableSkill.h"

namespace {

constexpr int kWavesWorthABoast = 5;

} // namespace

void DraftMode::Launch() {
    CurrentRun = {.Wave = 1, .Skills = {}};
    SceneLoader::LoadScene(kSceneName);
}

void DraftMode::IncrementWave(const std::vector<const ScriptableSkill*>& skills) {
    ++CurrentRun.Wave;
    // The list passed in is the hero's whole set, so the old ids go first; appending alone would
    // repeat them.
    CurrentRun.Skills.clear();
    std::ranges::transform(skills, std::back_inserter(CurrentRun.Skills), &ScriptableSkill::ID);
}

void DraftMode::FinishDraftRun(Callback<const DraftRunFinishData&> onResult, MatchResult matchResult) {
    const auto onAnswer = [this, onResult, matchResult](const CloudAnswer& answer) {
        onResult(EndRun(answer.GetIntText(WaveResp).value_or(0), matchResult));
    };
    // The run is read when this is called, not when it is made; if the component is gone by then,
    // an empty run is given.
    const auto currentRun = [mode = Ref<DraftMode>(this)] { return mode ? mode->CurrentRun : DraftRunData{}; };
    Find<BackendAPI>()->CloudFinishDraftRun(currentRun, {this, onAnswer});
}

DraftRunFinishData DraftMode::EndRun(int wave, MatchResult matchResult) {
    CurrentRun = {};
    // Ending on wave 5 counts 5 waves beaten after a win and 4 after any other result.
    const int beaten = matchResult == MatchResult::Win ? wave : wave - 1;
    const int experience = Find<Levels>()->AddMatchExperience(ModeExperience::ForDraft(wave));
    if (wave >= kWavesWorthABoast)
        EventFeed::Boast(fmt::format(" beat {} draft waves", beaten));
    OnRunFinished.Raise(wave);
    return {wave, beaten, experience};
}

void DraftMode::RollRewards(int wave, Callback<const Obtainables&> onSuccess) const {
    ModeLoot::Roll({.Mode = GameMode::Draft, .Progression = wave}, std::move(onSuccess));
}

#pragma once

#include "contract/FunctionRecords.h"
#include "contract/ModeExperience.h"
#include "engine/scene/Component.h"
#include "match/referee/MatchResult.h"
#include "rewards/obtainables/Obtainable.h"

class ScriptableSkill;

/// What the backend made of a finished draft run.
struct DraftRunFinishData {
    /// The wave reached.
    int Wave = 0;
    int WavesBeaten = 0;
    int ExperienceGained = 0;
};

/// The player's draft run, from its launch to its report. A run that is left is forgotten.
class DraftMode : public Component {
public:
    static constexpr const char* kSceneName = "Game_Draft";
    static constexpr int CostTickets = 1;
    static constexpr const char* WaveResp = "wave";
    static constexpr int MaxWave = ModeExperience::DraftWaves;

    DraftRunData CurrentRun;

    /// With the wave on which the run ended.
    Event<int> OnRunFinished;

    void Launch();
    void IncrementWave(const std::vector<const ScriptableSkill*>& skills);
    void FinishDraftRun(Callback<const DraftRunFinishData&> onResult, MatchResult matchResult);
    void RollRewards(int wave, Callback<const Obtainables&> onSuccess) const;

private:
    DraftRunFinishData EndRun(int wave, MatchResult matchResult);
};

#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "liveops/levels/LevelData.h"
#include "match/referee/MatchResult.h"
#include "rewards/obtainables/Obtainable.h"

/// Closes a match, once: experience and report, the cheer, the roll for rewards, and at last the mode's result screen.
class MatchFinish : public Component {
public:
    /// The match was given up before its first round, so there is no result to show.
    Event<> OnAbandoned;

    /// Merged into stacks.
    Obtainables MatchRewards;

    void Finish(MatchResult result);
    /// Grants `MatchRewards` and the mined ores; after an `ad`, the rewards once more but not the ores.
    void ObtainMatchRewards(bool ad);

protected:
    /// Adds the experience and reports to the backend; answers the gain.
    virtual int GiveExperience(MatchResult result) = 0;
    /// Has to call `onSuccess` exactly once, now or later.
    virtual void RollRewards(bool victory, Callback<const Obtainables&> onSuccess) = 0;
    /// Grants the rewards, records the progress and shows the result. Nothing is in flight any more.
    virtual void OnFinish(MatchResult result, LevelData levelData) = 0;
    virtual Routine FinishRoutine(MatchResult result, LevelData levelData);

    /// The victory screen for a win and the defeat screen for anything else, each with its sound unless that has
    /// sounded already.
    void ShowResult(MatchResult result, LevelData levelData, bool withSound = true);

private:
    void PlayHurrayAnimations(bool victory);

    bool m_IsFinished = false;
    ui::View m_BlockPanel{"match/finish/MatchFinish.qml", ui::Layer::Hud};
};

/*
 * Holds which daily content the player has used up. A reset result replaces the whole data and
 * tells the listeners, while a finished run sets its own flag at once, without waiting for the
 * next result.
 */
#include "liveops/daily/DailyContentStates.h"

#include "liveops/reset/TimedContentHandler.h"
#include "modes/draft/DraftMode.h"
#include "modes/raids/Raids.h"
#include "modes/tower/TowerOfPower.h"

void DailyContentStates::OnCreate() {
    Find<TimedContentHandler>()->OnGotResult.Subscribe(
        this, [this](const TimedContentResetResult& result) { SetData(result.Data); });
    Find<TowerOfPower>()->OnRunFinished.Subscribe(this, [this] { Data.IsTowerCompleted = true; });
    Find<DraftMode>()->OnRunFinished.Subscribe(this, [this] { Data.IsDraftCompleted = true; });
    Find<Raids>()->OnRewardsRolled.Subscribe(this, [this] { Data.IsRaidCompleted = true; });
}

bool DailyContentStates::IsBonus(GameMode mode) const {
    // True until the mode's daily run is done; modes other than these three have no bonus.
    return (mode == GameMode::Tower && !Data.IsTowerCompleted) || (mode == GameMode::Raid && !Data.IsRaidCompleted) ||
           (mode == GameMode::Draft && !Data.IsDraftCompleted);
}

void DailyContentStates::SetData(const DailyContentData& data) {
    Data = data;
    OnStateChanged.Raise(Data);
}

#pragma once

#include "contract/GameMode.h"
#include "engine/scene/Component.h"

/// What the player has already done today.
struct DailyContentData {
    bool IsTowerCompleted = false;
    bool IsRaidCompleted = false;
    bool IsDraftCompleted = false;
    bool IsDailyAdWatched = false;
};

/// Today's flags, as the backend last told them and as the player's runs have changed them since.
class DailyContentStates : public Component {
public:
    DailyContentData Data;

    /// The backend has told them anew.
    Event<const DailyContentData&> OnStateChanged;

    /// True while the mode's first run of the day, with its better loot, is still to come.
    bool IsBonus(GameMode mode) const;
    void SetData(const DailyContentData& data);

private:
    void OnCreate() override;
};

#pragma once

#include "contract/AdventureProgressionData.h"
#include "engine/scene/Component.h"
#include "rewards/obtainables/Obtainable.h"

struct CombinedInfo;

/// The reward for finishing a region, which the server lets each player claim once.
class AdventureProgression : public Component {
public:
    /// Raised with the claims read at each login.
    Event<const AdventureProgressionData&> OnProgressionLoaded;

    bool IsRegionRewardClaimed(AdventureRegion region) const { return m_Data.IsClaimed(region); }
    /// Grants the reward and answers with it; answers with null when the server refuses.
    void ClaimRegionReward(AdventureRegion region, Callback<bool, const Obtainable&> onResult);

private:
    void OnCreate() override;
    void OnAuthenticated(const CombinedInfo& info);

    AdventureProgressionData m_Data;
};

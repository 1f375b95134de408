#include "modes/adventure/AdventureProgression.h"

#include "contract/GameStatics.h"
#include "modes/adventure/Campaign.h"
#include "rewards/obtainables/ObtainableHelper.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"

void AdventureProgression::ClaimRegionReward(AdventureRegion region, Callback<Obtainable> onResult) {
    const auto onAnswer = [this, region, onResult](bool success) {
        if (!success)
            return onResult(nullptr);
        m_Data.SetClaimed(region);
        ObtainableHelper::ObtainItems({Campaign::Get().RegionReward});
        onResult(Campaign::Get().RegionReward);
    };
    Find<BackendAPI>()->CloudClaimAdventureRegionReward(static_cast<int>(region), {this, onAnswer});
    Find<BackendAPI>()->Hurry();
}

void AdventureProgression::OnCreate() {
    Find<BackendAuthentication>()->OnAuthenticated.Subscribe(this, &AdventureProgression::OnAuthenticated);
}

void AdventureProgression::OnAuthenticated(const CombinedInfo& info) {
    m_Data =
        AdventureProgressionData::Parse(info.FindReadOnlyData(GameStatics::KEY_ADVENTURE_PROGRESSION).value_or(""));
}

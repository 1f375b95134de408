#include "modes/adventure/AdventureProgression.h"

#include "contract/GameStatics.h"
#include "engine/core/Log.h"
#include "modes/adventure/Campaign.h"
#include "rewards/obtainables/KeptHoldings.h"
#include "rewards/obtainables/ObtainableHelper.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"

// The grant travels inside the claim, so a game that ends at any moment has either both or neither. It is made here
// at once, as an opening's contents are, and taken back from the holdings at once: they show it, and the region reads
// as claimed, only once the server has agreed. The claim is marked then rather than at the next login: a reward that
// was had and is still offered would be a plainly wrong screen.
void AdventureProgression::ClaimRegionReward(AdventureRegion region, Callback<bool, const Obtainable&> onResult) {
    const Obtainable reward = Campaign::Get().RegionReward;
    const Ref<BackendAPI> gateway = Find<BackendAPI>();
    const KeptHoldings kept = KeptHoldings::Take();
    GatheredCalls grant = gateway->GatherCalls([&] { ObtainableHelper::ObtainItems({reward}); });
    const KeptHoldings granted = KeptHoldings::Take();
    kept.PutBack();
    const auto onAnswer = [this, region, onResult, reward, grant, kept, granted](const CloudAnswer& answer) {
        if (!answer.GetBool("success").value_or(false)) {
            Log::Warning("[AdventureProgression] The region's reward was refused");
            return onResult(false, reward);
        }
        granted.AddSince(kept);
        m_Data.SetClaimed(region);
        grant.Deliver(answer.Result().value("Grants", nlohmann::json::array()));
        onResult(true, reward);
    };
    gateway->CloudClaimAdventureRegionReward(static_cast<int>(region), grant, {this, onAnswer});
}

void AdventureProgression::OnCreate() {
    Find<BackendAuthentication>()->SubscribePayload(this, &AdventureProgression::OnAuthenticated);
}

void AdventureProgression::OnAuthenticated(const CombinedInfo& info) {
    m_Data =
        AdventureProgressionData::Parse(info.FindReadOnlyData(GameStatics::KEY_ADVENTURE_PROGRESSION).value_or(""));
    OnProgressionLoaded.Raise(m_Data);
}

/*
 * Holds whether the player owns the premium pass, as read from the login payload or set by a
 * purchase.
 */
#include "liveops/levels/LevelRewardsBattlePass.h"

#include "contract/GameStatics.h"
#include "contract/TextParsing.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"

void LevelRewardsBattlePass::OnCreate() {
    Find<BackendAuthentication>()->SubscribePayload(this, [this](const CombinedInfo& info) {
        IsOwned = TextParsing::IsTrue(info.FindReadOnlyData(GameStatics::KEY_LEVEL_REWARD_PASS).value_or(""));
    });
}

void LevelRewardsBattlePass::ActivePremiumPassBackend() {
    // Passes itself as the callback, so a retry repeats the whole call; setting IsOwned again
    // changes nothing.
    Find<BackendAPI>()->CloudUpdatePlayerData(GameStatics::KEY_LEVEL_REWARD_PASS, "True", {},
                                              {this, &LevelRewardsBattlePass::ActivePremiumPassBackend}, true);
    // Set without waiting for the write, so the caller can announce the purchase right away.
    IsOwned = true;
}

/*
 * Holds the client's copies of the token balance and of the pool that matches draw on. The login
 * payload sets them first, an inventory fetch replaces them, and the local methods adjust them
 * without asking the server, raising events for the counters.
 */
#include "multiplayer/tokens/PvpTokens.h"

#include "contract/GameStatics.h"
#include "contract/RankedRules.h"
#include "liveops/membership/MembershipManager.h"
#include "rewards/currency/LocalBalance.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"

using GameStatics::KEY_PVP_TOKEN, GameStatics::KEY_PVP_TOKEN_POOL;

void PvpTokens::OnCreate() {
    Find<BackendAuthentication>()->SubscribePayload(this, &PvpTokens::OnAuthenticated);
}

void PvpTokens::OnAuthenticated(const CombinedInfo& info) {
    CurrentTokens = info.GetBalance(KEY_PVP_TOKEN);
    CurrentTokenPool = info.GetBalance(KEY_PVP_TOKEN_POOL);
    const auto recharge = info.UserVirtualCurrencyRechargeTimes.find(KEY_PVP_TOKEN_POOL);
    // The maximum comes from the payload alone, and is 0 if the pool has no recharge entry; an
    // inventory fetch leaves it as it is.
    MaxTokenPool = recharge == info.UserVirtualCurrencyRechargeTimes.end() ? 0 : recharge->second.RechargeMax;
}

void PvpTokens::FetchTokensBackend() {
    Find<BackendAPI>()->GetUserInventory({this, &PvpTokens::OnGotInventory});
}

void PvpTokens::OnGotInventory(const InventoryResult& inventory) {
    // Copied because operator[] may insert: a currency missing from the inventory then counts as
    // 0.
    CurrencyMap balances = inventory.VirtualCurrency;
    Update(balances[KEY_PVP_TOKEN], balances[KEY_PVP_TOKEN_POOL]);
}

int PvpTokens::GetGainedTokensLocal(MatchResult result) const {
    // Results other than a draw or a loss take the win's reward, so the caller must first rule out
    // a match without a result, as PvPEnd does.
    const RankedReward& reward = result == MatchResult::Draw   ? kRankedDraw
                                 : result == MatchResult::Lose ? kRankedLoss
                                                               : kRankedWin;
    return reward.GetTokens(Find<MembershipManager>()->IsSubscribed, CurrentTokenPool);
}

bool PvpTokens::SubtractTokensLocal(int amount) {
    AddTokensLocal(-amount);
    return true;
}

void PvpTokens::AddTokensLocal(int amount) {
    CurrentTokens += amount;
    OnTokensUpdated.Raise(CurrentTokens);
}

void PvpTokens::AddTokenPoolLocal(int amount) {
    CurrentTokenPool += amount;
    OnTokenPoolUpdated.Raise(CurrentTokenPool);
}

void PvpTokens::SubtractTokenPoolLocal(int amount) {
    TakeFromLocalBalance(CurrentTokenPool, amount, OnTokenPoolUpdated, OnTokenPoolConsumed);
}

void PvpTokens::Update(int tokens, int pool) {
    // Both copies are written before either event is raised, so a listener to the first already
    // finds the new pool.
    CurrentTokens = tokens;
    CurrentTokenPool = pool;
    OnTokensUpdated.Raise(tokens);
    OnTokenPoolUpdated.Raise(pool);
}

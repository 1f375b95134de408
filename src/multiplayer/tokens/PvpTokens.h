#pragma once

#include "engine/scene/Component.h"
#include "match/referee/MatchResult.h"

struct CombinedInfo;
struct InventoryResult;

/// The local copy of the tokens that ranked matches earn and the PvP shop takes, and of the recharging pool that they
/// are earned from. Only the backend changes the real ones.
class PvpTokens : public Component {
public:
    int CurrentTokens = 0;
    int CurrentTokenPool = 0;
    int MaxTokenPool = 0;
    /// Each with the new count.
    Event<int> OnTokensUpdated;
    Event<int> OnTokenPoolUpdated;
    /// With the amount taken from the pool.
    Event<int> OnTokenPoolConsumed;

    void FetchTokensBackend();
    /// What the server pays for this result.
    int GetGainedTokensLocal(MatchResult result) const;
    /// Checks no balance: the currency holder does that before it spends.
    bool SubtractTokensLocal(int amount);
    void AddTokensLocal(int amount);
    void AddTokenPoolLocal(int amount);
    /// The pool goes no lower than 0, and the whole amount is reported as taken.
    void SubtractTokenPoolLocal(int amount);

private:
    void OnCreate() override;
    void OnAuthenticated(const CombinedInfo& info);
    void OnGotInventory(const InventoryResult& inventory);
    void Update(int tokens, int pool);
};

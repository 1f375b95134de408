#include "multiplayer/tokens/PvpTokens.h"

#include "contract/GameStatics.h"
#include "session/login/BackendAuthentication.h"

void PvpTokens::OnCreate() {
    Find<BackendAuthentication>()->OnAuthenticated.Subscribe(
        this, [this](const CombinedInfo& info) { CurrentTokens = info.GetBalance(GameStatics::KEY_PVP_TOKEN); });
}

void PvpTokens::SubtractTokensLocal(int amount) {
    CurrentTokens -= amount;
    OnTokensUpdated.Raise(CurrentTokens);
}

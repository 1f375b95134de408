#include "liveops/membership/MembershipManager.h"

#include "contract/GameStatics.h"
#include "contract/TextParsing.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"

void MembershipManager::OnCreate() {
    Find<BackendAuthentication>()->OnAuthenticated.Subscribe(this, &MembershipManager::OnAuthenticated);
}

void MembershipManager::OnAuthenticated() {
    const auto record = Find<BackendAuthentication>()->Info().FindReadOnlyData(GameStatics::KEY_MEMBERSHIP);
    IsSubscribed = TextParsing::IsTrue(record.value_or(""));
    OnUpdated.Raise(IsSubscribed);
}

void MembershipManager::Subscribe(bool save) {
    IsSubscribed = true;
    if (save)
        Find<BackendAPI>()->SaveReadOnlyData(GameStatics::KEY_MEMBERSHIP, "true");
    OnUpdated.Raise(true);
}

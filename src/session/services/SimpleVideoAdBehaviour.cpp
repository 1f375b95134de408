#include "session/services/SimpleVideoAdBehaviour.h"

#include "engine/scene/Component.h"
#include "session/services/AdCooldowns.h"

void SimpleVideoAdBehaviour::LoadAd() {
    if (const auto ads = Find<IAdService>())
        ads->Load(AdCooldowns::RewardedVideo);
}

void SimpleVideoAdBehaviour::ShowAd() {
    const auto report = [this](ShowResult result) {
        OnResult.Raise(result == ShowResult::Finished ? ShowResult::Finished : ShowResult::Failed);
    };
    if (const auto ads = Find<IAdService>())
        ads->Show(AdCooldowns::RewardedVideo, {this, report});
    else
        report(ShowResult::Failed);
}

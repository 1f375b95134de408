/*
 * Passes a screen's wish for a rewarded video to the ad service and hands the outcome back through
 * `OnResult`. Loading only logs how it went, while showing ends in an event.
 */
#include "session/services/SimpleVideoAdBehaviour.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "session/services/AdCooldowns.h"

void SimpleVideoAdBehaviour::LoadAd() {
    const auto report = [](const std::optional<AdLoadError>& error) {
        if (error)
            Log::Warning("[SimpleVideoAdBehaviour] Ad load failed: {} - {} - {}", AdCooldowns::RewardedVideo,
                         error->Error, error->Message);
        else
            Log::Info("[SimpleVideoAdBehaviour] Ad loaded: {}", AdCooldowns::RewardedVideo);
    };
    if (const auto ads = Find<IAdService>())
        ads->Load(AdCooldowns::RewardedVideo, {this, report});
}

void SimpleVideoAdBehaviour::ShowAd() {
    // Shared by both branches below: without an ad service the same path raises Failed before
    // `ShowAd` returns, so a screen has to subscribe to `OnResult` before it calls this.
    const auto report = [this](ShowResult result) {
        // A skipped video earns nothing, like one that failed.
        const ShowResult outcome = result == ShowResult::Finished ? ShowResult::Finished : ShowResult::Failed;
        Log::Info("[SimpleVideoAdBehviour] OnResult: {}", EnumName(outcome));
        OnResult.Raise(outcome);
    };
    if (const auto ads = Find<IAdService>())
        ads->Show(AdCooldowns::RewardedVideo, {this, report});
    else
        report(ShowResult::Failed);
}

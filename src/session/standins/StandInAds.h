#pragma once

#include "session/services/PlatformServices.h"
#include "session/standins/StandIn.h"

/// Stands in for an advertising service with a few seconds of our own.
class StandInAds : public StandIn, public IAdService {
public:
    StandInAds() : StandIn("session/standins/StandInAds.qml") {}

    /// There is nothing to fetch.
    void Load(std::string_view, Callback<const std::optional<AdLoadError>&> onLoaded) override {
        onLoaded(std::nullopt);
    }
    void Show(std::string_view placement, Callback<ShowResult> onEnded) override;

private:
    Routine Play();
};

#pragma once

#include "engine/scene/Component.h"
#include "session/services/PlatformServices.h"
#include "session/standins/StandInDialog.h"

/// Stands in for an advertising service with a few seconds of our own.
class StandInAds : public Component, public IAdService {
public:
    /// There is nothing to fetch.
    void Load(std::string_view) override {}
    void Show(std::string_view placement, Callback<ShowResult> onEnded) override;

private:
    Routine Play();

    StandInDialog m_Dialog{"session/standins/StandInAds.qml"};
};

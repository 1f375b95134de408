#pragma once

#include "engine/ui/Widgets.h"
#include "session/services/SimpleVideoAdBehaviour.h"

/// A button that plays a rewarded video once per cooldown, with a bar of the minutes left, named as it is plus
/// "Cooldown".
class VideoOffer : public ui::Button {
public:
    /// How often its owner should call `Refresh`.
    static constexpr float kRefreshSeconds = 5;

    /// The video was watched to its end, and the cooldown has begun.
    Event<> OnWatched;

    /// With a `logTag` such as "[Owner] ", each result is logged under it.
    VideoOffer(ui::View& view, const std::string& name, std::string cooldownKey, std::string logTag = {});

    /// Preloads the video. The button reads `readyText` whenever no cooldown runs.
    void Prepare(std::string readyText);
    void Refresh();
    bool IsAvailable() const;

private:
    void ShowVideoAd();
    void OnAdWatchResult(ShowResult result);

    ui::Bar m_CooldownSlider;
    SimpleVideoAdBehaviour m_Video;
    std::string m_CooldownKey;
    std::string m_LogTag;
    std::string m_ReadyText;
    bool m_IsRequested = false;
};

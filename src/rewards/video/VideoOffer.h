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
    /// A video was asked for; its result follows.
    Event<> OnRequested;

    /// With a `logTag` such as "[Owner] ", each result is logged under it.
    VideoOffer(ui::View& view, const std::string& name, std::string cooldownKey, std::string logTag = {});

    /// Preloads the video. The button reads `readyText` whenever no cooldown runs.
    void Prepare(std::string readyText);
    void Preload();
    /// The button reads `readyText` whenever no cooldown runs, and the bar is drawn in `fill` (its own ramp when
    /// empty) until the offer is claimed.
    void SetReadyLook(std::string readyText, std::string fill = {});
    void Refresh();
    /// Reads `text` over a full bar, as an offer already taken.
    void ShowClaimed(const std::string& text);
    bool IsAvailable() const;
    bool IsRequested() const { return m_IsRequested; }

private:
    void ShowVideoAd();
    void OnAdWatchResult(ShowResult result);

    ui::Bar m_CooldownSlider;
    SimpleVideoAdBehaviour m_Video;
    std::string m_CooldownKey;
    std::string m_LogTag;
    std::string m_ReadyText;
    std::string m_ReadyFill;
    bool m_IsRequested = false;
};

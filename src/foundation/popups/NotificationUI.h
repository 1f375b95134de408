/*
 * Declares a banner queue whose one view and two clips serve each banner in turn.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

#include <deque>

/// Banners across the screen, shown one after the other.
class NotificationUI : public Component {
public:
    static constexpr const char* NewAreaUnlockedText = "New region unlocked!";

    // `duration` is in seconds, from the end of the fade-in to the start of the fade-out; the
    // fades come on top.
    void Show(std::string text, float duration);
    bool IsShown() const { return m_View.IsVisible(); }

private:
    static constexpr float kRegionBannerSeconds = 2;

    struct NotificationEnqueueItem {
        std::string Text;
        float Duration = 0;
    };

    void OnCreate() override;
    Routine ShowQueued();

    ui::View m_View{"foundation/popups/Banner.qml", ui::Layer::Tooltip};
    ui::Clip m_FadeIn{m_View, "fadeIn"};
    ui::Clip m_FadeOut{m_View, "fadeOut"};
    std::deque<NotificationEnqueueItem> m_NotificationQueue;
    // Set while the routine works through the queue, so that `Show` does not start a second one.
    bool m_IsDoingRoutine = false;
};

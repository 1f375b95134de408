/*
 * Shows queued banners one at a time. `Show` adds to the queue and starts the routine if none is
 * running, and the routine takes banners from the front until the queue is empty.
 */
#include "foundation/popups/NotificationUI.h"

#include "engine/core/Log.h"
#include "foundation/audio/GameAudio.h"
#include "modes/adventure/map/AdventureUI.h"

void NotificationUI::OnCreate() {
    if (const Ref<AdventureUI> adventure = Find<AdventureUI>())
        adventure->OnNewAreaUIUnlocked.Subscribe(this, [this] { Show(NewAreaUnlockedText, kRegionBannerSeconds); });
}

void NotificationUI::Show(std::string text, float duration) {
    m_NotificationQueue.push_back({std::move(text), duration});
    // A running routine reaches the new item in its own loop; a second one would drive the same
    // view and clips.
    if (!m_IsDoingRoutine)
        Start(ShowQueued());
}

Routine NotificationUI::ShowQueued() {
    m_IsDoingRoutine = true;
    while (!m_NotificationQueue.empty()) {
        // Taken out of the queue before the first wait, because `Show` may add to it while the
        // routine is suspended.
        const NotificationEnqueueItem item = std::move(m_NotificationQueue.front());
        m_NotificationQueue.pop_front();
        GameAudio::PlaySound("banner");
        // The text stays blank until the fade-in has ended, and is cleared again as the fade-out
        // starts.
        m_View.Set("text", "");
        m_View.Show();
        co_await m_FadeIn.PlayToEnd();
        m_View.Set("text", item.Text);
        Log::Info("Wait:{}", item.Duration);
        co_await Seconds(item.Duration);
        m_FadeOut.Play();
        m_View.Set("text", "");
        co_await m_FadeOut.Finished();
        m_View.Hide();
    }
    m_IsDoingRoutine = false;
}

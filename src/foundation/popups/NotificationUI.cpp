#include "foundation/popups/NotificationUI.h"

#include "foundation/audio/GameAudio.h"

void NotificationUI::Show(std::string text, float duration) {
    m_NotificationQueue.push_back({std::move(text), duration});
    if (!m_View.IsVisible())
        Start(ShowQueued());
}

Routine NotificationUI::ShowQueued() {
    m_View.Show();
    for (; !m_NotificationQueue.empty(); m_NotificationQueue.pop_front()) {
        GameAudio::PlaySound("banner");
        m_View.Set("text", "");
        co_await m_FadeIn.PlayToEnd();
        m_View.Set("text", m_NotificationQueue.front().Text);
        co_await Seconds(m_NotificationQueue.front().Duration);
        m_View.Set("text", "");
        co_await m_FadeOut.PlayToEnd();
    }
    m_View.Hide();
}

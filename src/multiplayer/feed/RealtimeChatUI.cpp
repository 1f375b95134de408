/*
 * Keeps the latest feed lines, shows the newest in the ticker and rebuilds the list while the
 * dialog is open.
 */
#include "multiplayer/feed/RealtimeChatUI.h"

#include "multiplayer/feed/RealtimeChatClient.h"

void RealtimeChatUI::OnCreate() {
    Find<RealtimeChatClient>()->OnGotMessages.Subscribe(this, &RealtimeChatUI::OnMessagesUpdated);
    m_Ticker.On("tapped", this, &RealtimeChatUI::Open);
}

void RealtimeChatUI::OnMessagesUpdated(const std::vector<std::string>& messages) {
    m_Messages.insert(m_Messages.end(), messages.begin(), messages.end());
    // The check keeps end() - MaxMessages inside the vector: 48 lines plus 5 make 53, and the
    // oldest 3 go.
    if (m_Messages.size() > MaxMessages)
        m_Messages.erase(m_Messages.begin(), m_Messages.end() - MaxMessages);
    // Needs at least one line, which holds because the chat client does not raise an empty list.
    m_Ticker.Set("text", m_Messages.back());
    m_Ticker.Show();
    if (IsShown())
        CreateMessageItems();
}

void RealtimeChatUI::Open() {
    ShowDialog();
    CreateMessageItems();
}

void RealtimeChatUI::CreateMessageItems() {
    std::vector<ui::Props> rows;
    for (const std::string& message : m_Messages)
        rows.push_back({{"text", message}});
    m_List.SetRows(rows);
    m_List.ScrollTo(static_cast<int>(rows.size()) - 1);
}

#pragma once

#include "foundation/popups/ModalDialog.h"
#include "modes/menu/MenuDocks.h"

/// The event feed in the main menu: its newest line under the hero, and all of its last lines on a tap.
class RealtimeChatUI : public ModalDialog {
public:
    static constexpr size_t MaxMessages = 50;

    RealtimeChatUI() : ModalDialog("multiplayer/feed/RealtimeChatUI.qml") {}

    /// Oldest first.
    const std::vector<std::string>& Messages() const { return m_Messages; }

private:
    void OnCreate() override;
    void OnMessagesUpdated(const std::vector<std::string>& messages);
    void Open();
    void CreateMessageItems();

    std::vector<std::string> m_Messages;
    ui::View m_Ticker{"multiplayer/feed/FeedTicker.qml", MenuDocks::EventFeed};
    ui::List m_List{m_View, "feedLines"};
};

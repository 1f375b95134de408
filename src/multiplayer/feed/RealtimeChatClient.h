#pragma once

#include "contract/Rarity.h"
#include "engine/scene/Component.h"

namespace net {
class Connection;
}

/// The main menu's connection to the event feed: publishes what the game announces, and reports everybody's lines.
/// It connects once; what was queued while no menu listened is published as it connects, and what is announced
/// before that is lost.
class RealtimeChatClient : public Component {
public:
    Event<const std::vector<std::string>&> OnGotMessages;
    /// True once the channel is subscribed, false when the connection is gone.
    Event<bool> OnStateChanged;

    RealtimeChatClient();
    ~RealtimeChatClient() override;

    bool IsSubscribed() const { return m_IsSubscribed; }

private:
    void OnStart() override;
    void OnUpdate() override;

    void Subscribe();
    void Receive(const std::string& message);
    void SendEvent(const std::string& text, Rarity rarity);

    std::unique_ptr<net::Connection> m_Connection;
    int m_MinRarity = 0;
    bool m_HasGreeted = false;
    bool m_IsSubscribed = false;
};

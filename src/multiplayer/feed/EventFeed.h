#pragma once

#include "contract/Rarity.h"
#include "engine/core/Event.h"

#include <deque>
#include <string>
#include <string_view>

/// One line for the feed, in mark-up. Its rarity decides whether it is worth publishing.
struct RealtimeEventMessage {
    std::string Message;
    ::Rarity Rarity = ::Rarity::Common;
};

/// Where the game reports the player's notable finds and feats, for other players to read.
class EventFeed {
public:
    /// What becomes of a line while nobody listens, as in a match.
    enum class Unheard { Queue, Drop };

    static Event<const std::string&, Rarity>& OnAnnounced();

    static void Post(std::string text, Rarity rarity, Unheard unheard = Unheard::Queue);
    /// "Rowan" + " climbed 12 tower floors", as a heroic line.
    static void Boast(std::string_view feat);
    /// "Rowan" + " found item " + the subject in its rarity's colour + the ending.
    static void Announce(std::string_view deed, std::string_view subject, Rarity rarity, std::string_view ending = {},
                         Unheard unheard = Unheard::Queue);

    /// Keeps the line for the next connection. A full queue gives up the oldest of its commonest lines.
    static void QueueEvent(std::string text, Rarity rarity);
    static std::deque<RealtimeEventMessage> TakeQueuedMessages();

private:
    Event<const std::string&, Rarity> m_OnAnnounced;
    std::deque<RealtimeEventMessage> m_QueuedMessages;
};

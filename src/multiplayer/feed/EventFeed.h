#pragma once

#include "contract/Rarity.h"
#include "engine/core/Event.h"

#include <string>
#include <string_view>

/// Where the game reports the player's notable finds and feats, for other players to read.
class EventFeed {
public:
    /// Raised with a line of mark-up, and the rarity that decides whether it is worth publishing.
    static Event<const std::string&, Rarity>& OnAnnounced();

    /// "Rowan" + " found item " + the subject in its rarity's colour + the ending.
    static void Announce(std::string_view deed, std::string_view subject, Rarity rarity, std::string_view ending = {});

private:
    Event<const std::string&, Rarity> m_OnAnnounced;
};

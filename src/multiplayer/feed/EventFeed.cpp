/*
 * Builds marked-up lines about the player's deeds and hands each to the listeners, or keeps it in
 * application-wide state until the chat client takes the queue.
 */
#include "multiplayer/feed/EventFeed.h"

#include "engine/text/Markup.h"
#include "hero/skills/SkillRarity.h"
#include "session/player/PlayerData.h"

#include <fmt/format.h>

namespace {

std::string GetPlayerName() {
    // Escaped so that characters in the name are not read as mark-up within the line.
    return Markup::Escape(Find<PlayerData>()->PlayerName());
}

} // namespace

Event<const std::string&, Rarity>& EventFeed::OnAnnounced() {
    return AppState<EventFeed>().m_OnAnnounced;
}

void EventFeed::Post(std::string text, Rarity rarity, Unheard unheard) {
    if (OnAnnounced().HasSubscribers())
        OnAnnounced().Raise(text, rarity);
    else if (unheard == Unheard::Queue)
        QueueEvent(std::move(text), rarity);
}

void EventFeed::Boast(std::string_view feat) {
    Post(GetPlayerName().append(feat), Rarity::Heroic);
}

void EventFeed::Announce(std::string_view deed, std::string_view subject, Rarity rarity, std::string_view ending,
                         Unheard unheard) {
    // The colour string opens a tag that the literal closes, so only the subject is coloured.
    Post(fmt::format("{}{}{}{}</color>{}", GetPlayerName(), deed, SkillRarity::GetColorString(rarity), subject, ending),
         rarity, unheard);
}

void EventFeed::QueueEvent(std::string text, Rarity rarity) {
    AppState<EventFeed>().m_QueuedMessages.push_back({std::move(text), rarity});
}

std::deque<RealtimeEventMessage> EventFeed::TakeQueuedMessages() {
    // Leaves an empty queue behind, so no line is handed out twice.
    return std::exchange(AppState<EventFeed>().m_QueuedMessages, {});
}

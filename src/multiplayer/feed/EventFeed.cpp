#include "multiplayer/feed/EventFeed.h"

#include "engine/text/Markup.h"
#include "hero/skills/SkillRarity.h"
#include "session/player/PlayerData.h"

#include <fmt/format.h>

Event<const std::string&, Rarity>& EventFeed::OnAnnounced() {
    return AppState<EventFeed>().m_OnAnnounced;
}

void EventFeed::Announce(std::string_view deed, std::string_view subject, Rarity rarity, std::string_view ending) {
    OnAnnounced().Raise(fmt::format("{}{}{}{}</color>{}", Markup::Escape(Find<PlayerData>()->PlayerName()), deed,
                                    SkillRarity::GetColorString(rarity), subject, ending),
                        rarity);
}

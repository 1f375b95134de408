#pragma once

/// Where features put their entries in the main menu. An entry whose view is hidden gives up its place.
namespace MenuDocks {

/// 300x88, top left: portrait, name and level bar.
inline constexpr const char* Profile = "menu.profile";

// The counters along the top, 144x56 each.
inline constexpr const char* Energy = "menu.energy";
inline constexpr const char* Tickets = "menu.tickets";
inline constexpr const char* Gold = "menu.gold";
inline constexpr const char* Gems = "menu.gems";

// Square buttons in the top right corner, 64x64.
inline constexpr const char* News = "menu.news";
inline constexpr const char* Help = "menu.help";
inline constexpr const char* Settings = "menu.settings";

// The bar along the bottom, for a `MenuEntry`.
inline constexpr const char* Hero = "menu.hero";
inline constexpr const char* Chests = "menu.chests";
inline constexpr const char* Eggs = "menu.eggs";
inline constexpr const char* Guild = "menu.guild";
inline constexpr const char* Friends = "menu.friends";
inline constexpr const char* Leaderboards = "menu.leaderboards";
inline constexpr const char* Store = "menu.store";

// The rail down the left edge, for a `MenuEntry`. The last four are offers, and stand in a second column.
inline constexpr const char* Quests = "menu.quests";
inline constexpr const char* DailyRewards = "menu.dailyRewards";
inline constexpr const char* LevelRewards = "menu.levelRewards";
inline constexpr const char* Spin = "menu.spin";
inline constexpr const char* Mail = "menu.mail";
inline constexpr const char* SeasonalEvent = "menu.seasonalEvent";
inline constexpr const char* DailyAd = "menu.dailyAd";
inline constexpr const char* SkillOffer = "menu.skillOffer";
inline constexpr const char* Membership = "menu.membership";

/// 96x96, on the ledge at the hero's side.
inline constexpr const char* IdleRewards = "menu.idleRewards";
/// 40x40, the gem of the divider under the title.
inline constexpr const char* Knob = "menu.knob";
/// 440x36, under the ledge.
inline constexpr const char* EventFeed = "menu.eventFeed";

/// 476x176 or taller. The other modes' cards are `LevelLockedButton`s, docked by content/modes/cards.json.
inline constexpr const char* Adventure = "menu.adventure";

} // namespace MenuDocks

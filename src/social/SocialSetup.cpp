/*
 * Registers the social part of the game in two steps: managers go on a scene object, and screens
 * go into a scene builder. The screens reach the managers through Find, so both steps must have
 * run before a screen is used.
 */
#include "social/SocialSetup.h"

#include "engine/scene/Scenes.h"
#include "rewards/currency/CounterUI.h"
#include "social/friends/BackendFriends.h"
#include "social/friends/FriendsUI.h"
#include "social/guilds/GuildRewards.h"
#include "social/guilds/Guilds.h"
#include "social/guilds/screens/GuildInfoUI.h"
#include "social/guilds/screens/GuildMembersUI.h"
#include "social/guilds/screens/GuildRankingsUI.h"
#include "social/guilds/screens/GuildRequestsUI.h"
#include "social/guilds/screens/GuildRewardsUI.h"
#include "social/guilds/screens/GuildUI.h"
#include "social/guilds/screens/NoGuildUI.h"
#include "social/guilds/screens/PlayerInfoPopupUI.h"
#include "social/leaderboards/BackendLeaderboard.h"
#include "social/leaderboards/LeaderboardSingleUI.h"
#include "social/mail/MailBox.h"
#include "social/mail/PrivateMails.h"
#include "social/profile/BackendProfileUI.h"
#include "social/profile/ProfileChangeNameUI.h"
#include "social/profile/ProfileDataUI.h"
#include "social/profile/ProfilePanelUI.h"
#include "social/widgets/TextPromptUI.h"

void AddSocialManagers(SceneObject& root) {
    root.Add<BackendGroups>();
    root.Add<Guilds>();
    root.Add<GuildRewards>();
    // FriendsUI dereferences the result of Find for this component without a check, so the friends
    // screen cannot work unless it is added.
    root.Add<BackendFriends>();
}

void AddSocialScreens(SceneBuilder& scene) {
    // FriendsUI looks up this prompt and BackendProfileUI only on a click, so their place in the
    // list does not matter to it, but both must be in the scene.
    scene.Add<TextPromptUI>();
    scene.Add<ProfilePanelUI>();
    scene.Add<ProfileDataUI>();
    scene.Add<ProfileChangeNameUI>();
    scene.Add<BackendProfileUI>();
    scene.Add<FriendsUI>();
    scene.Add<BackendLeaderboard>();
    scene.Add<LeaderboardSingleUI>();
    scene.Add<PrivateMails>();
    scene.Add<MailBox>();

    scene.Add<GuildUI>();
    // The tracker is told here where it belongs and which currency it follows.
    scene.Add<CurrencyTrackerUI>("guild.gems", CurrencyType::Hard);
    scene.Add<NoGuildUI>();
    scene.Add<InvitationsUI>();
    scene.Add<GuildInfoUI>();
    scene.Add<GuildMembersUI>();
    scene.Add<PlayerInfoPopupUI>();
    scene.Add<GuildRewardsUI>();
    scene.Add<ApplicationsUI>();
    scene.Add<GuildRankingsUI>();
}

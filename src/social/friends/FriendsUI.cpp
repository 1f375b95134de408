/*
 * Runs the friends screen from one fetched list that holds friends and requests together. A tab
 * click fetches the list again, OnFetched stores and counts it, and Refresh draws the entries of
 * the current tab. Row signals carry an index into m_Shown, which Refresh keeps in step with the
 * drawn rows. Actions show the process panel, call BackendFriends and end in Succeed or Fail; a
 * successful answer to a row action also edits the local list without a new fetch.
 */
#include "social/friends/FriendsUI.h"

#include "contract/GameConfigurations.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/text/Markup.h"
#include "foundation/popups/ModularPopupUI.h"
#include "foundation/popups/ProcessPanelUI.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/text/Strings.h"
#include "session/gateway/BackendAPI.h"
#include "social/friends/BackendFriends.h"
#include "social/profile/BackendProfileUI.h"
#include "social/profile/ProfileBaseUI.h"
#include "social/widgets/AgeTexts.h"
#include "social/widgets/TextPromptUI.h"

namespace {

// The process panel stays up from the start of a request until this or Fail hides it, so each path
// that shows the panel must end in one of the two.
void Succeed(std::string_view text) {
    Find<ProcessPanelUI>()->Hide();
    Find<TimedPopupUI>()->LaunchInfo(text, "confirm");
}

// Also called for refusals made before a request starts, when this code has not shown the panel.
void Fail(std::string_view text) {
    Find<ProcessPanelUI>()->Hide();
    Find<TimedPopupUI>()->LaunchError(text);
}

} // namespace

void FriendsUI::OnCreate() {
    m_Entry.OnClicked.Subscribe(this, [this] { Open(true); });
    m_Entry.Show();
    m_FriendsTab.OnClicked.Subscribe(this, [this] { Fetch(FriendCategory::Friends); });
    m_RequestsTab.OnClicked.Subscribe(this, [this] { Fetch(FriendCategory::Requests); });
    m_Add.OnClicked.Subscribe(this, &FriendsUI::OpenAddFriendPanel);
    OnRow("chosen", &FriendsUI::ShowProfile);
    OnRow("accepted", &FriendsUI::Accept);
    OnRow("denied", &FriendsUI::Deny);
    OnRow("removed", &FriendsUI::AskToRemove);
}

// The handler is looked up by position at the time of the signal. The check drops a signal from a
// row that is gone, for instance after a status has emptied m_Shown.
void FriendsUI::OnRow(const char* signal, void (FriendsUI::*handler)(const PlayerProfile&)) {
    m_Rows.On(signal, this, [this, handler](int index) {
        if (index < std::ssize(m_Shown))
            (this->*handler)(m_Shown[index]);
    });
}

void FriendsUI::Open(bool open) {
    // Fetching before showing lets the screen appear with its status instead of the rows of the
    // last visit. Closing does not cancel a running fetch.
    if (open)
        Fetch(FriendCategory::Friends);
    SetShown(open);
}

void FriendsUI::Fetch(FriendCategory category) {
    // A tab click during a fetch is dropped, so m_Category cannot change under the answer that is
    // on its way.
    if (m_IsFetching)
        return;
    m_IsFetching = true;
    m_Category = category;
    (category == FriendCategory::Friends ? m_FriendsCount : m_RequestsCount) = 0;
    // The old entries go at once, and the status below replaces their rows, so nobody can act on a
    // stale row while the answer is awaited.
    m_Entries.clear();
    Refresh("Fetching...");
    // The flag must be cleared here as well as in OnFetched, or one failure would block every
    // later fetch.
    const auto onFailed = [this] {
        m_IsFetching = false;
        Refresh("Failed to fetch");
    };
    Find<BackendFriends>()->GetFriends({this, &FriendsUI::OnFetched}, {this, onFailed});
}

void FriendsUI::OnFetched(const FriendList& list) {
    m_IsFetching = false;
    m_Entries = list.Friends;
    m_FriendNames.clear();
    // Both counts start again: the other tab's, counted on top of the last fetch, would grow with every fetch, until
    // the badge told of requests that are not there and twenty friends made a full list.
    m_FriendsCount = 0;
    m_RequestsCount = 0;
    for (const FriendInfo& entry : m_Entries) {
        if (entry.IsFriend())
            ++m_FriendsCount;
        else if (entry.IsRequest())
            ++m_RequestsCount;
        // Names are kept for entries of both kinds, and for one that is neither, so AddFriend also
        // refuses a player whose request is still waiting in the list.
        m_FriendNames.push_back(entry.Profile.DisplayName);
    }
    Refresh();
}

std::vector<PlayerProfile> FriendsUI::GetListed(FriendCategory category) const {
    std::vector<PlayerProfile> listed;
    for (const FriendInfo& entry : m_Entries) {
        if (category == FriendCategory::Friends ? entry.IsFriend() : entry.IsRequest())
            listed.push_back(entry.Profile);
    }
    return listed;
}

/// A status takes the place of the rows.
void FriendsUI::Refresh(std::string_view status) {
    // With an empty status the rows come from m_Entries. If that leaves none, the status becomes
    // the "found" text: an empty requests tab shows "Friend Requests (0)" and "No requests found".
    const bool showsFriends = m_Category == FriendCategory::Friends;
    m_Shown = status.empty() ? GetListed(m_Category) : std::vector<PlayerProfile>{};
    if (status.empty() && m_Shown.empty())
        status = showsFriends ? "No friends found" : "No requests found";

    std::vector<ui::Props> rows;
    for (const PlayerProfile& player : m_Shown) {
        ui::Props row = ProfileBaseUI::Describe(player);
        // A friend whose last login is not known counts as logged in just now.
        if (player.LastLogin == 0)
            row.Set("lastLogin",
                    AgeTexts::GetLastLoginString(
                        std::chrono::floor<std::chrono::seconds>(Time::UtcNow()).time_since_epoch().count()));
        rows.push_back(std::move(row));
    }
    m_Rows.SetRows(rows);
    // The menu entry's badge counts requests whichever tab is open, so it has to be set on each
    // refresh.
    m_Entry.SetCount(m_RequestsCount);
    m_View.Set({{"title", showsFriends ? fmt::format("Friends ({})", m_FriendsCount)
                                       : fmt::format("Friend Requests ({})", m_RequestsCount)},
                {"showsFriends", showsFriends},
                {"requests", m_RequestsCount},
                {"status", status}});
}

void FriendsUI::OpenAddFriendPanel() {
    Find<TextPromptUI>()->Open({.Title = "Add Friend",
                                .Note = "Who should get your friend request?",
                                .Placeholder = "Player name",
                                .Action = "Send",
                                .MaxLength = GameConfigurations::MaxNameLength},
                               {this, &FriendsUI::AddFriend});
}

void FriendsUI::AddFriend(const std::string& name) {
    // Cheap local checks come first, so a full list, an empty name or a known name costs no call
    // to the server.
    if (RefuseWhenFull())
        return;
    if (name.empty())
        return Fail(Strings::AlertInvalidName);
    // The names are those of the last fetch, so a friend removed since then still counts as added.
    if (std::ranges::count(m_FriendNames, name) > 0)
        return Fail(Strings::AlertAlreadyAdded);

    // Serves both calls below. The message comes from outside the screen, so it is escaped before
    // it is shown as text with markup.
    const ErrorCallback onFailed{
        this, [](const BackendError& error) { Fail("Failed: " + Markup::Escape(error.ErrorMessage)); }};
    const AnswerCallback onSent{this, [] {
                                    Find<TextPromptUI>()->Hide();
                                    Succeed("Friend request sent");
                                }};
    // The server wants an id, not a name, so the request is sent in two steps: GetAccountInfo
    // finds the account, and this callback passes its BackendId on. The process panel stays up
    // across both.
    const auto send = [onSent, onFailed](const UserAccountInfo& account) {
        Find<BackendFriends>()->SendFriendRequest(account.BackendId, onSent, onFailed);
    };
    Find<ProcessPanelUI>()->Show();
    Log::Info("[FriendsUI] Send friend request: {}", name);
    Find<BackendAPI>()->GetAccountInfo(name, {this, send}, onFailed);
}

void FriendsUI::ShowProfile(const PlayerProfile& player) {
    Find<BackendProfileUI>()->Show(player.BackendId);
}

void FriendsUI::Accept(const PlayerProfile& player) {
    // Accepting adds a friend, so it needs room in the list. Denying does not, and has no such
    // check.
    if (RefuseWhenFull())
        return;
    Find<ProcessPanelUI>()->Show();
    // Only the request count falls here. The new friend appears, and m_FriendsCount rises, with
    // the next fetch.
    Find<BackendFriends>()->AcceptFriendRequest(player.BackendId,
                                                Concluding("Friend added", player.BackendId, m_RequestsCount),
                                                Failing(Strings::AlertFailedToAccept));
}

void FriendsUI::Deny(const PlayerProfile& player) {
    Find<ProcessPanelUI>()->Show();
    Find<BackendFriends>()->DenyFriendRequest(player.BackendId,
                                              Concluding("Friend request denied", player.BackendId, m_RequestsCount),
                                              Failing(Strings::AlertFailedToDeny));
}

void FriendsUI::AskToRemove(const PlayerProfile& player) {
    // The id is copied because player refers to an element of m_Shown, which a refresh may replace
    // before the question is answered.
    const auto remove = [this, id = player.BackendId] {
        Find<ProcessPanelUI>()->Show();
        Find<BackendFriends>()->RemoveFriend(id, Concluding("Friend removed", id, m_FriendsCount),
                                             Failing(Strings::AlertFailed));
    };
    Find<ModularPopupUI>()->Show("Remove Friend ",
                                 "Are you sure you want to remove " + Markup::Escape(player.DisplayName) +
                                     " from you friends?",
                                 "Yes", "No", {this, remove});
}

bool FriendsUI::RefuseWhenFull() const {
    // The count is that of the last fetch, less the friends removed since. Reaching the limit
    // exactly already counts as full.
    const bool isFull = m_FriendsCount >= FriendList::MaxFriends;
    if (isFull)
        Fail(Strings::AlertFriendListFull);
    return isFull;
}

AnswerCallback FriendsUI::Concluding(const char* text, std::string playerId, int& count) {
    // The lambda runs after this method has returned: playerId is held as a copy, while count is
    // held by reference and must therefore be a member of this screen. The text is kept as a bare
    // pointer, so it must outlive the request, as a literal does.
    return {this, [=, this, &count] {
                std::erase_if(m_Entries, [&](const FriendInfo& entry) { return entry.Profile.BackendId == playerId; });
                --count;
                Succeed(text);
                // Called after the entry and the count have changed, so that rows, title and badge
                // agree.
                Refresh();
            }};
}

ErrorCallback FriendsUI::Failing(const char* text) {
    return {this, [text] { Fail(text); }};
}

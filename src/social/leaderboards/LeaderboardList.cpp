/*
 * Fetches one board at a time and turns its entries into rows. `Fetch` marks the list busy and
 * empties it; the answer arrives in `Show` or in the error callback, and both end in `Finish`,
 * which frees the list and raises `OnFetched`. Entries and rows share their indices, which is how
 * a tapped row finds its profile.
 */
#include "social/leaderboards/LeaderboardList.h"

#include "contract/GameStatics.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "foundation/input/ScrollRectHelper.h"
#include "hero/pets/Pets.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"
#include "social/leaderboards/LeaderboardCatalog.h"
#include "social/profile/BackendProfileUI.h"
#include "social/profile/ProfileBaseUI.h"

LeaderboardList::LeaderboardList(ui::View& view, std::string name, Panel panel)
    : List(view, std::move(name)), m_Panel(panel) {
    On("chosen", this, [this](int index) {
        // The entries are emptied as soon as a fetch starts, so an index from an earlier row may
        // have nothing behind it.
        if (index < std::ssize(m_Entries))
            Find<BackendProfileUI>()->Show(m_Entries[index].Profile.BackendId);
    });
}

void LeaderboardList::Fetch(Leaderboard board, bool friendsOnly) {
    if (m_IsDoingRequest)
        return;
    m_IsDoingRequest = true;
    // Set before the request, since the score icon and the previous winner of the rows are looked
    // up by it.
    m_Leaderboard = board;
    m_Entries.clear();
    SetRows({});
    Set("status", "Fetching...");

    const auto read = friendsOnly ? &BackendAPI::GetFriendLeaderboardResult : &BackendAPI::GetLeaderboardResult;
    std::invoke(read, *Find<BackendAPI>(), EnumName(board),
                Callback<const LeaderboardResult&>{this, &LeaderboardList::Show},
                ErrorCallback{this, [this] { Finish(nullptr, "Failed to fetch Leaderboard"); }});
}

double LeaderboardList::GetScrollPosition(int myRow, int rowCount) {
    return 1 - ScrollRectHelper::GetRowScrollPosition(myRow, rowCount);
}

void LeaderboardList::ScrollToPlace(std::optional<int> myRow, int rowCount) {
    // Without a row for the player, the list goes to its top.
    double position = 1;
    if (myRow) {
        position = GetScrollPosition(*myRow, rowCount);
        Log::Info("[LeaderboardUI] Scroll Y: {}", position);
    }
    // The scroll call counts from the other end: the top, 1 here, is passed as 0.
    ScrollToPosition(1 - position);
}

std::string LeaderboardList::GetPreviousWinnerId() const {
    const std::string& key = LeaderboardCatalog::Get(m_Leaderboard).WinnerKey;
    return Find<BackendAuthentication>()->Info().FindTitleData(key).value_or("");
}

void LeaderboardList::Show(const LeaderboardResult& result) {
    m_Entries = result.Leaderboard;
    std::vector<ui::Props> rows;
    std::optional<int> myRow;
    for (const LeaderboardEntry& entry : m_Entries) {
        // The row isn't added yet, so the current size is the index it will get.
        if (Find<BackendAuthentication>()->IsMe(entry.Profile.BackendId))
            myRow = static_cast<int>(rows.size());
        rows.push_back(Describe(entry));
    }
    SetRows(rows);
    m_Panel == Panel::Window ? Call("startAt", {myRow.value_or(0)}) : ScrollToPlace(myRow, std::ssize(rows));
    // Comes last, so that subscribers to `OnFetched` find entries and rows in place. The result is
    // passed by pointer to the callback's argument and isn't kept.
    Finish(&result, rows.empty() ? "No Entries" : "");
}

void LeaderboardList::Finish(const LeaderboardResult* result, std::string_view status) {
    // Cleared before the event is raised, so a subscriber may start the next fetch from its
    // handler.
    m_IsDoingRequest = false;
    Set("status", status);
    OnFetched.Raise(result);
}

ui::Props LeaderboardList::Describe(const LeaderboardEntry& entry) const {
    const PlayerProfile& profile = entry.Profile;
    return ProfileBaseUI::Describe(profile.DisplayName, profile.AvatarUrl)
        .Set("rank", entry.Position + 1)
        .Set("score", entry.StatValue)
        .Set("resultIcon", GetResultIcon(profile))
        .Set("marked", Find<BackendAuthentication>()->IsMe(profile.BackendId))
        .Set("previousWinner", m_Panel == Panel::Window && profile.BackendId == GetPreviousWinnerId());
}

std::string LeaderboardList::GetResultIcon(const PlayerProfile& profile) const {
    // A player whose pet id matches no known pet falls through to the board's own icon.
    if (m_Panel == Panel::Single && m_Leaderboard == Leaderboard::Pet_Level) {
        const int petId = ProfileBaseUI::GetStatisticValue(GameStatics::KEY_HIGHEST_LEVEL_PET_ID, profile);
        if (const Pet* pet = Find<Pets>()->GetPet(petId))
            return pet->HighestPortrait() + "@portrait";
    }
    return LeaderboardCatalog::Get(m_Leaderboard).Icon;
}

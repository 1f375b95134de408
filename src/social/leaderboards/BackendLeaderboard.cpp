/*
 * Drives the leaderboard window. Opening it, choosing a category and flipping the friends toggle
 * all lead to `FetchLeaderboard`, which clears the extras of the last board and hands the request
 * to the list. The list's `OnFetched` brings control back here to fill in the prizes and the
 * previous winner. The list holds the current board, so the later steps ask it instead of keeping
 * a copy.
 */
#include "social/leaderboards/BackendLeaderboard.h"

#include "contract/GameStatics.h"
#include "contract/JsonText.h"
#include "engine/core/Enum.h"
#include "rewards/currency/CurrencyUIHelper.h"
#include "rewards/currency/PlayerCurrency.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"
#include "social/leaderboards/LeaderboardCatalog.h"
#include "social/profile/ProfileBaseUI.h"
#include "social/widgets/AgeTexts.h"

namespace {

/// The rows of the board's prize table that can be read.
std::vector<ui::Props> DescribeRewards(Leaderboard board) {
    const auto text = Find<BackendAuthentication>()->Info().FindTitleData(EnumName(board));
    // Parsing without exceptions turns absent or malformed text into a discarded value, for which
    // `contains` is false, so such a board simply has no prizes.
    const auto table = nlohmann::json::parse(text.value_or(""), nullptr, false);
    if (!table.contains(GameStatics::DATA_JSON_KEY))
        return {};
    std::vector<ui::Props> rows;
    for (const nlohmann::json& row : table[GameStatics::DATA_JSON_KEY]) {
        if (const auto reward = ParseRecord<LeaderboardRewardData>(row.dump())) {
            // Ranks 4 to 10 give the range "4-10"; a prize for rank 1 alone leaves the range
            // empty.
            const bool isRange = reward->MinRank < reward->MaxRank;
            rows.push_back({{"rank", reward->MinRank},
                            {"range", isRange ? fmt::format("{}-{}", reward->MinRank, reward->MaxRank) : ""},
                            {"amount", reward->Price},
                            {"icon", CurrencyUIHelper::GetCurrencyIcon(reward->PriceType)}});
        }
    }
    return rows;
}

} // namespace

void BackendLeaderboard::OnCreate() {
    m_Entry.OnClicked.Subscribe(this, [this] { Open(); });
    m_Entry.Show();
    // The rows are built from the same catalog in the same order, so a row's index is also the
    // index of its board.
    m_Categories.On("chosen", this, [this](int index) { FetchLeaderboard(LeaderboardCatalog::All().at(index).Board); });
    m_FriendsOnly.OnToggled.Subscribe(this, [this] { FetchLeaderboard(m_List.GetLeaderboard()); });
    m_List.OnFetched.Subscribe(this, &BackendLeaderboard::OnFetched);
}

void BackendLeaderboard::Open(Leaderboard board) {
    FetchLeaderboard(board);
    SetShown(true);
}

void BackendLeaderboard::FetchLeaderboard(Leaderboard board) {
    // Leaves before the categories are touched, so the highlighted one stays that of the board
    // being fetched.
    if (m_List.IsDoingRequest())
        return;
    std::vector<ui::Props> categories;
    for (const LeaderboardLook& look : LeaderboardCatalog::All()) {
        categories.push_back({{"name", EnumName(look.Board)},
                              {"title", look.Title},
                              {"icon", look.Icon},
                              {"current", look.Board == board}});
    }
    m_Categories.SetRows(categories);
    // Emptied up front because the steps after a fetch may return without setting either one,
    // which would leave the last board's values standing.
    m_View.Set({{"declared", ""}, {"winner", ui::Props{}}});
    // Locked until the answer comes, so that the toggle still tells what was asked for when
    // `RefreshRewards` reads it.
    m_FriendsOnly.SetInteractable(false);
    m_List.Fetch(board, m_FriendsOnly.IsOn());
}

void BackendLeaderboard::OnFetched(const LeaderboardResult* result) {
    // Comes before the null test, as a failed fetch must unlock the toggle too.
    m_FriendsOnly.SetInteractable(true);
    if (!result)
        return;
    RefreshRewards(result->NextReset);
    FindPreviousWinner(result->Leaderboard);
}

void BackendLeaderboard::RefreshRewards(std::int64_t nextReset) {
    const std::vector<ui::Props> rewards = DescribeRewards(m_List.GetLeaderboard());
    if (nextReset == 0 || m_FriendsOnly.IsOn() || rewards.empty())
        return;
    m_Rewards.SetRows(rewards);
    m_View.Set("declared", AgeTexts::GetDeclaredString(nextReset));
}

void BackendLeaderboard::FindPreviousWinner(const std::vector<LeaderboardEntry>& entries) {
    const std::string winnerId = m_List.GetPreviousWinnerId();
    if (winnerId.empty())
        return;
    // A winner who is among the fetched entries is shown from there, which spares a request.
    const auto listed = std::ranges::find(entries, winnerId, [](const auto& entry) { return entry.Profile.BackendId; });
    if (listed != entries.end())
        return ShowPreviousWinner(listed->Profile);

    // The profile may arrive after another board was chosen. The board at the time of asking is
    // captured and compared, so a late winner isn't shown on the wrong board.
    const auto showIfCurrent = [this, askedFor = m_List.GetLeaderboard()](const PlayerProfile& profile) {
        if (askedFor == m_List.GetLeaderboard())
            ShowPreviousWinner(profile);
    };
    Find<BackendAPI>()->GetPlayerProfile(winnerId, {this, showIfCurrent});
}

void BackendLeaderboard::ShowPreviousWinner(const PlayerProfile& profile) {
    m_View.Set("winner", ProfileBaseUI::Describe(profile));
}

/*
 * Shows the achievements as rows with a claimed count, and sends the player's claims on. Opening
 * the tab, choosing a filter and a change of state all lead to CreateItems, which builds the rows
 * anew from the component's list. A claim runs behind the process panel until its result arrives.
 */
#include "liveops/achievements/AchievementsUI.h"

#include "engine/core/Enum.h"
#include "foundation/popups/ProcessPanelUI.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/text/Strings.h"
#include "hero/filters/FilterUtility.h"
#include "liveops/achievements/Achievement.h"
#include "liveops/achievements/Achievements.h"
#include "rewards/presentation/ObtainItemUI.h"
#include "rewards/tile/LootItemUI.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr size_t kShownRewards = 2;

ui::Props Describe(const AchievementData& data) {
    const Achievement& achievement = *data.Achievement;
    Obtainables rewards = achievement.Rewards;
    // Only ever shortens the copy: three rewards become two, one stays one, and a claimed
    // achievement shows none.
    rewards.resize(data.State == QuestState::Claimed ? 0 : std::min(rewards.size(), kShownRewards));
    return {{"id", achievement.Id},
            {"name", achievement.Name},
            {"title", achievement.GetTitle()},
            {"description", achievement.GetDescription()},
            {"icon", achievement.Icon},
            {"state", EnumName(data.State)},
            {"rewards", LootItemUI::Rows(rewards)}};
}

} // namespace

void AchievementsUI::OnCreate() {
    m_Achievements = Find<Achievements>();
    m_Achievements->OnStateChanged.Subscribe(this, [this] {
        // A hidden tab skips the work, since Show builds the rows anyway.
        if (m_View.IsVisible())
            CreateItems();
    });
    m_Filters.Connect({this, &AchievementsUI::FilterItems});
    // The row's index is looked up in `m_Shown`, so both must have the same order.
    m_List.On("claim", this, [this](int index) { ClaimClick(*m_Shown.at(index)); });
}

void AchievementsUI::Show() {
    m_Filters.Reset();
    m_View.Show();
    FilterItems(FilterData::Cleared());
}

void AchievementsUI::FilterItems(const FilterData& filter) {
    m_ActiveFilter = filter;
    CreateItems();
    // Only a new filter scrolls to the top; a change of state keeps the call out, as it goes
    // straight to CreateItems.
    m_List.ScrollTo(0);
}

void AchievementsUI::CreateItems() {
    const std::vector<AchievementData> listed = FilterUtility::OrderAchievements(
        FilterUtility::FilterAchievements(m_ActiveFilter, m_Achievements->AchievementsData), FilterType::Type);
    m_Shown.clear();
    std::vector<ui::Props> rows;
    for (const AchievementData& data : listed) {
        m_Shown.push_back(data.Achievement);
        rows.push_back(Describe(data));
    }
    m_List.SetRows(rows);

    // Counts within the filtered list: 3 claimed of 8 listed reads "3/8", however many the filter
    // hides.
    const auto claimed = std::ranges::count(listed, QuestState::Claimed, &AchievementData::State);
    m_Count.SetValue(static_cast<float>(claimed), static_cast<float>(listed.size()));
    m_Count.SetText(fmt::format("{}/{}", claimed, listed.size()));
}

void AchievementsUI::ClaimClick(const Achievement& achievement) {
    // The result comes after this call has returned. The reference is to the catalog's achievement
    // and not to a row, so rebuilding the list does not affect it.
    const auto onResult = [&achievement](bool success) {
        Find<ProcessPanelUI>()->Hide();
        if (success)
            Find<ObtainItemUI>()->ShowObtained(achievement.Rewards);
        else
            Find<TimedPopupUI>()->LaunchError(Strings::AlertFailedToClaimReward);
    };
    Find<ProcessPanelUI>()->Show();
    m_Achievements->Claim({achievement.Id}, {this, onResult});
}

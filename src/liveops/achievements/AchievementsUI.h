/*
 * Declares the tab that lists achievements under a filter and lets the player claim them.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "hero/filters/FilterData.h"
#include "hero/filters/FilterUI.h"

class Achievement;
class Achievements;

/// The achievements tab of the quests screen.
class AchievementsUI : public Component {
public:
    void Show();
    void Hide() { m_View.Hide(); }

private:
    void OnCreate() override;
    void FilterItems(const FilterData& filter);
    void CreateItems();
    void ClaimClick(const Achievement& achievement);

    Ref<Achievements> m_Achievements;
    // Kept so that a change of state rebuilds the rows under the same filter.
    FilterData m_ActiveFilter;
    // One per row, in row order.
    std::vector<const Achievement*> m_Shown;
    // Must stay above the widgets, whose initializers use it.
    ui::View m_View{"liveops/achievements/AchievementsUI.qml", "quests.tab"};
    ui::List m_List{m_View, "achievements"};
    ui::Bar m_Count{m_View, "achievementCount"};
    FilterButtonUI m_Filters{m_View, "filters", FilterCategory::Achievements};
};

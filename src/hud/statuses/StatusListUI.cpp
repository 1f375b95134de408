#include "hud/statuses/StatusListUI.h"

#include "engine/core/Enum.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityStatuses.h"
#include "entities/statuses/Statuses.h"
#include "foundation/tooltips/TooltipUI.h"
#include "match/referee/MatchState.h"
#include "skills/text/SkillStringUtility.h"

#include <fmt/format.h>

namespace {

/// More stacks than this read as this many on an entry; the tooltip tells the real count.
constexpr int kMostStacksShown = 10;

} // namespace

StatusListUI::StatusListUI(ui::View& view, std::string name) : List(view, name), m_Name(std::move(name)) {
    On("held", this, &StatusListUI::OnStatusPressed);
}

void StatusListUI::Show(const IEntity& entity) {
    const int round = Find<MatchState>()->Round();
    std::vector<ui::Props> rows;
    m_Explanations.clear();
    ++m_Refreshes;
    for (const StatusData& data : entity.GetStatuses()->GetStatusesData()) {
        const Status& status = Statuses::Instance().GetStatus(data.StatusType);
        rows.push_back({{"icon", status.Icon},
                        {"buff", status.Category == StatusCategory::Buff},
                        {"stacks", std::min(data.GetStacks(), kMostStacksShown)},
                        {"turns", data.GetDurationLeftString(status, round)},
                        {"refresh", m_Refreshes}});

        const std::string title = fmt::format("{} ({})", EnumName(data.StatusType), data.GetStacks());
        m_Explanations.push_back({SkillStringUtility::GetColoredString(title, status.Color),
                                  status.GetDescription(data.GetStacks(), data.GetDurationLeft(status, round))});
    }
    SetRows(rows);
}

void StatusListUI::OnStatusPressed(int index) {
    // The status may have ended under the finger.
    const std::optional<Rect> entry = ui::Locate(m_Name + std::to_string(index));
    if (entry && index < std::ssize(m_Explanations))
        Find<TooltipUI>()->Show(m_Explanations[index].Title, m_Explanations[index].Content, Rarity::Common, *entry);
}

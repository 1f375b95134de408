/*
 * Turns a fighter's statuses into the rows of a list and keeps the tooltip texts beside them. A
 * full rebuild or a change to one entry ends with the whole set of rows being handed over again.
 * The position of an entry in m_Entries is also the index of its row, which is how a held row
 * finds its title and content.
 */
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

// The base is initialised before m_Name, so List still reads the name whole before it is moved
// away.
StatusListUI::StatusListUI(ui::View& view, std::string name) : List(view, name), m_Name(std::move(name)) {
    On("held", this, &StatusListUI::OnStatusPressed);
}

void StatusListUI::Show(const IEntity& entity) {
    const int round = Find<MatchState>()->Round();
    ++m_Refreshes;
    m_Entries.clear();
    for (const StatusData& data : entity.GetStatuses()->GetStatusesData())
        m_Entries.push_back(Describe(data, round));
    Publish();
}

void StatusListUI::Refresh(const IEntity& entity, StatusType type) {
    const StatusData* data = entity.GetStatuses()->GetStatusData(type);
    if (!data)
        return;
    // Raised before Describe reads it, so that the new row differs from the last one even when its
    // stacks are the same. The other rows keep the number they were made with.
    ++m_Refreshes;
    Entry entry = Describe(*data, Find<MatchState>()->Round());
    // An entry already shown is replaced where it stands, so the indices of the others do not
    // shift.
    const auto shown = std::ranges::find(m_Entries, type, &Entry::Type);
    if (shown == m_Entries.end())
        m_Entries.push_back(std::move(entry));
    else
        *shown = std::move(entry);
    Publish();
}

void StatusListUI::Remove(StatusType type) {
    std::erase_if(m_Entries, [type](const Entry& entry) { return entry.Type == type; });
    Publish();
}

bool StatusListUI::Has(StatusType type) const {
    return std::ranges::find(m_Entries, type, &Entry::Type) != m_Entries.end();
}

StatusListUI::Entry StatusListUI::Describe(const StatusData& data, int round) {
    const Status& status = Statuses::Instance().GetStatus(data.StatusType);
    const std::string title = fmt::format("{} ({})", EnumName(data.StatusType), data.GetStacks());
    // With 14 stacks the row says 10, while the title and the description are made from 14.
    return {.Type = data.StatusType,
            .Row = {{"icon", status.Icon},
                    {"kind", EnumName(data.StatusType)},
                    {"buff", status.Category == StatusCategory::Buff},
                    {"stacks", std::min(data.GetStacks(), kMostStacksShown)},
                    {"turns", data.GetDurationLeftString(status, round)},
                    {"refresh", m_Refreshes}},
            .Title = SkillStringUtility::GetColoredString(title, status.Color),
            .Content = status.GetDescription(data.GetStacks(), data.GetDurationLeft(status, round))};
}

void StatusListUI::Publish() {
    std::vector<ui::Props> rows;
    for (const Entry& entry : m_Entries)
        rows.push_back(entry.Row);
    SetRows(rows);
}

void StatusListUI::OnStatusPressed(int index) {
    // The status may have ended under the finger.
    const std::optional<Rect> entry = ui::Locate(m_Name + std::to_string(index));
    // The list may have shrunk since the press began, so the index is checked against the entries
    // held now.
    if (entry && index < std::ssize(m_Entries))
        Find<TooltipUI>()->Show(m_Entries[index].Title, m_Entries[index].Content, Rarity::Common, *entry);
}

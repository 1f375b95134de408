/*
 * Gathers no lines until the panel is first opened, then keeps its own rows and hands the full set
 * to the list.
 */
#include "hud/log/MatchActionLogsUI.h"

#include "engine/core/Enum.h"
#include "hud/frame/MatchButtons.h"
#include "match/logs/MatchActionLogs.h"

namespace {

ui::Props ToRow(const ActionLog& log) {
    return {{"text", log.Content}, {"kind", EnumName(log.Kind)}};
}

} // namespace

void MatchActionLogsUI::OnCreate() {
    Find<MatchActionLogs>()->OnLogAdded.Subscribe(this, [this](const ActionLog& log) {
        if (!m_IsFilled)
            return;
        m_Lines.push_back(ToRow(log));
        // A hidden panel only collects; Open sets the rows again.
        if (m_View.IsVisible())
            m_List.SetRows(m_Lines);
    });
    Find<MatchButtons>()->Add({"matchLog", "Log", "glyph/scroll-unfurled", {this, &MatchActionLogsUI::Open}});
}

void MatchActionLogsUI::Open() {
    ShowDialog();
    if (!std::exchange(m_IsFilled, true)) {
        for (const ActionLog& log : Find<MatchActionLogs>()->Logs())
            m_Lines.push_back(ToRow(log));
    }
    // With no lines the index below would be -1; with five it is 4.
    if (m_Lines.empty())
        return;
    m_List.SetRows(m_Lines);
    m_List.ScrollTo(static_cast<int>(m_Lines.size()) - 1);
}

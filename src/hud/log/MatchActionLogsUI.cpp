#include "hud/log/MatchActionLogsUI.h"

#include "engine/core/Enum.h"
#include "hud/frame/MatchButtons.h"
#include "match/logs/MatchActionLogs.h"

void MatchActionLogsUI::OnCreate() {
    Find<MatchActionLogs>()->OnLogAdded.Subscribe(this, [this](const ActionLog& log) {
        m_Lines.push_back({{"text", log.Content}, {"kind", EnumName(log.Kind)}});
        if (m_View.IsVisible())
            m_List.SetRows(m_Lines);
    });
    Find<MatchButtons>()->Add({"matchLog", "Log", "glyph/scroll-unfurled", {this, &MatchActionLogsUI::Open}});
}

void MatchActionLogsUI::Open() {
    ShowDialog();
    if (m_Lines.empty())
        return;
    m_List.SetRows(m_Lines);
    m_List.ScrollTo(static_cast<int>(m_Lines.size()) - 1);
}

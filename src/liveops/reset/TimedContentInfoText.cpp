/*
 * Writes the time left until the daily or weekly reset into a label, behind a fixed prefix.
 * Nothing is written while the view is hidden, so a content type set then appears with the first
 * UpdateTask after the view is shown.
 */
#include "liveops/reset/TimedContentInfoText.h"

#include "engine/ui/View.h"
#include "liveops/reset/TimedContentHandler.h"

TimedContentInfoText::TimedContentInfoText(ui::View& view, std::string name, std::string prefix)
    : Label(view, std::move(name)), m_Prefix(std::move(prefix)) {}

void TimedContentInfoText::SetContentType(QuestType type) {
    m_ContentType = type;
    UpdateTask();
}

void TimedContentInfoText::UpdateTask() {
    if (GetView().IsVisible()) {
        SetText(m_Prefix + (m_ContentType == QuestType::DAILY
                                ? TimedContentHandler::GetTimeStringTillDailyContentReset()
                                : TimedContentHandler::GetTimeStringTillWeeklyContentReset()));
    }
}

#include "liveops/reset/TimedContentInfoText.h"

#include "engine/ui/View.h"
#include "foundation/time/DateTimeUtility.h"

TimedContentInfoText::TimedContentInfoText(ui::View& view, std::string name, std::string prefix)
    : Label(view, std::move(name)), m_Prefix(std::move(prefix)) {}

void TimedContentInfoText::SetContentType(QuestType type) {
    m_ContentType = type;
    UpdateTask();
}

void TimedContentInfoText::UpdateTask() {
    if (GetView().IsVisible()) {
        SetText(m_Prefix + (m_ContentType == QuestType::DAILY ? DateTimeUtility::GetTimeToMidnightString()
                                                              : DateTimeUtility::GetTimeToStartOfMondayString()));
    }
}

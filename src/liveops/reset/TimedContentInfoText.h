#pragma once

#include "contract/QuestType.h"
#include "engine/ui/Widgets.h"

/// A label that counts down to the next daily or weekly reset. Its owner calls `UpdateTask` when it shows it, and then
/// every `kUpdateSeconds`.
class TimedContentInfoText : public ui::Label {
public:
    static constexpr float kUpdateSeconds = 1;

    TimedContentInfoText(ui::View& view, std::string name, std::string prefix);

    void SetContentType(QuestType type);
    void UpdateTask();

private:
    std::string m_Prefix;
    QuestType m_ContentType = QuestType::DAILY;
};

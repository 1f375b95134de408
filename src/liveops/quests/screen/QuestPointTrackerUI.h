#pragma once

#include "contract/QuestType.h"
#include "engine/ui/Widgets.h"

class Component;

/// One balance of quest points, wherever its view places it. It follows the balance of its own type only.
class QuestPointTrackerUI {
public:
    QuestPointTrackerUI(ui::View& view, std::string name, QuestType pointType)
        : m_PointsText(view, std::move(name)), m_PointType(pointType) {}

    /// For as long as `owner` lives.
    void Follow(Component& owner);
    /// Shows the balance as it stands, as when the tracker comes into sight.
    void Refresh();

private:
    void Show(int points) { m_PointsText.SetText(points); }

    ui::Label m_PointsText;
    QuestType m_PointType;
};

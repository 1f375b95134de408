/*
 * Shows the balance of one quest type in a label, on Refresh and, after Follow, on each change.
 * Without a QuestPoints component nothing is subscribed, and Refresh sets just the icon.
 */
#include "liveops/quests/screen/QuestPointTrackerUI.h"

#include "engine/scene/Component.h"
#include "liveops/quests/QuestCatalog.h"
#include "liveops/quests/QuestPoints.h"

void QuestPointTrackerUI::Follow(Component& owner) {
    if (const Ref<QuestPoints> points = Find<QuestPoints>()) {
        // The lambda holds this tracker while the subscription hangs on the owner, so the tracker
        // must live as long as the owner does.
        points->OnPointsUpdated.Subscribe(&owner, [this](QuestType type, int current) {
            if (type == m_PointType)
                Show(current);
        });
    }
}

void QuestPointTrackerUI::Refresh() {
    m_PointsText.Set("sprite", QuestCatalog::Get().GetGroup(m_PointType).PointIcon);
    if (const Ref<QuestPoints> points = Find<QuestPoints>())
        Show(points->GetPoints(m_PointType));
}

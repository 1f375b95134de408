#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "entities/stats/ObscuredStats.h"

class ObtainableItem;

/// The handle to a RewardItemDetailsUI.qml, which it fills step by step in a routine of its owner.
class RewardItemDetailsUI : public ui::Widget {
public:
    RewardItemDetailsUI(Component& owner, ui::View& view, std::string name)
        : Widget(view, std::move(name)), m_Owner(owner) {}

    /// Hides the panel for anything but a wearable or a companion.
    void Show(const ObtainableItem& reward);

private:
    Routine Reveal(ObscuredStats stats, std::optional<int> gearScore);

    Component& m_Owner;
    RoutineHandle m_Reveal;
};

#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

class PassiveSkill;

/// The animation of an orb that has just been crafted.
class OrbCraftUI : public Component {
public:
    void Craft(const PassiveSkill& orb);

private:
    Routine Play();

    ui::View m_View{"items/orbs/OrbCraftUI.qml", ui::Layer::Tooltip};
    ui::Clip m_Animation{m_View, "craftClip"};
};

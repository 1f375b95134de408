#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "hero/menu/CharacterCategoryPanel.h"

class PassiveSkill;

/// One orb: its price and the button that crafts it or, once it is crafted, the item that it sits on.
class OrbInfoUI : public Component {
public:
    /// It shows another orb or none, or has crafted one.
    Event<> OnChanged;

    void Show(const PassiveSkill& orb);
    void Hide();
    /// Null while it is hidden.
    const PassiveSkill* GetCurrentOrb() const { return m_CurrentOrb; }

private:
    void OnCreate() override;
    std::string DescribeAttachment() const;
    void CraftClick();
    Routine Craft(const PassiveSkill& orb);
    void OnOrbCraftResult(const PassiveSkill& orb, bool success);
    void ShowAttachedItemClick();
    void ShowDescriptionItemClick();

    const PassiveSkill* m_CurrentOrb = nullptr;
    ui::View m_View{"items/orbs/OrbInfoUI.qml", HeroDocks::Category};
    ui::List m_Price{m_View, "price"};
    ui::Button m_Craft{m_View, "craft"};
    ui::Button m_Close{m_View, "closeOrb"};
    ui::Button m_Description{m_View, "orbDescription"};
    ui::Button m_AttachedItem{m_View, "attachedItem"};
};

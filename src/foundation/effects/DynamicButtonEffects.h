/*
 * Follows the dynamic entries and shows one of two sprites, depending on whether any entry is
 * visible.
 */
#pragma once

#include "foundation/effects/DynamicButton.h"

/// The menu's knob, lit while any of the claim-only entries is showing.
class DynamicButtonEffects : public Component {
public:
    static constexpr const char* KnobEnabled = "ui/knob-on";
    static constexpr const char* KnobDisabled = "ui/knob-off";

    explicit DynamicButtonEffects(std::string dock)
        : m_KnobImage("foundation/effects/MenuKnob.qml", std::move(dock), ui::Making::WithScene) {}

    bool IsLit() const { return m_Lit; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Refresh();

    // Filled once in OnCreate; a reference can turn null when its entry is destroyed, so check
    // before use.
    std::vector<Ref<DynamicButton>> m_DynamicButtons;
    ui::View m_KnobImage;
    bool m_Lit = false;
};

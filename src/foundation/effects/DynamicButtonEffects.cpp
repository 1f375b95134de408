/*
 * Lights the knob from the state of all entries found at creation, worked out afresh whenever one
 * reports a refresh.
 */
#include "foundation/effects/DynamicButtonEffects.h"

#include <algorithm>

void DynamicButtonEffects::OnCreate() {
    m_DynamicButtons = FindAll<DynamicButton>();
    for (const Ref<DynamicButton>& button : m_DynamicButtons)
        button->OnRefreshed.Subscribe(this, &DynamicButtonEffects::Refresh);
    m_KnobImage.Show();
}

void DynamicButtonEffects::OnStart() {
    // Sets the first sprite, as no entry need have raised its event yet.
    Refresh();
}

void DynamicButtonEffects::OnDestroy() {
    for (const Ref<DynamicButton>& button : m_DynamicButtons) {
        // An entry may have been destroyed first, which leaves a null reference.
        if (button)
            button->OnRefreshed.Unsubscribe(this);
    }
}

void DynamicButtonEffects::Refresh() {
    m_Lit = std::ranges::any_of(m_DynamicButtons,
                                [](const Ref<DynamicButton>& button) { return button && button->IsShown(); });
    m_KnobImage.Set("sprite", m_Lit ? KnobEnabled : KnobDisabled);
}

/*
 * Shows a question or message whose confirm action `Show` stores and a single confirm click uses
 * up.
 */
#include "foundation/popups/ModularPopupUI.h"

#include "hero/skills/Skills.h"

void ModularPopupUI::Show(std::string_view title, std::string_view desc, std::string_view confirmText,
                          std::string_view cancelText, Callback<> onConfirmed) {
    m_OnConfirmed = std::move(onConfirmed);
    m_View.Set({{"title", title}, {"text", desc}});
    m_ButtonConfirm.SetText(confirmText);
    m_ButtonCancel.SetText(cancelText);
    m_ButtonCancel.SetVisible(bool(m_OnConfirmed));
    ShowDialog();
}

bool ModularPopupUI::ShowNoSkillsSelectedWarning() {
    if (!Find<Skills>()->SelectedSkillIds.empty())
        return false;
    // No action is passed, so the "Cancel" text is set on a button that stays hidden.
    Show("Warning", "You have no skills selected. You can activate skills from the hero menu.", "OK!", "Cancel");
    return true;
}

void ModularPopupUI::OnCreate() {
    m_ButtonConfirm.OnClicked.Subscribe(this, &ModularPopupUI::ConfirmClick);
    // Cancelling only hides the popup: the action stays stored until the next `Show` replaces it.
    m_ButtonCancel.OnClicked.Subscribe(this, &ModularPopupUI::Hide);
}

void ModularPopupUI::ConfirmClick() {
    // Hidden before the action runs, so that an action which calls `Show` keeps its new popup on
    // screen. The exchange likewise empties the member first, leaving room for that popup's
    // action.
    Hide();
    std::exchange(m_OnConfirmed, {})();
}

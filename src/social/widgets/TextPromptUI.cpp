#include "social/widgets/TextPromptUI.h"

#include "engine/text/Text.h"
#include "foundation/popups/ProcessPanelUI.h"

void TextPromptUI::OnCreate() {
    m_Confirm.OnClicked.Subscribe(this, &TextPromptUI::Confirm);
    m_Input.OnSubmitted.Subscribe(this, &TextPromptUI::Confirm);
}

void TextPromptUI::Open(const TextPrompt& prompt, Callback<const std::string&> onConfirmed) {
    m_OnConfirmed = std::move(onConfirmed);
    m_View.Set({{"title", prompt.Title}, {"note", prompt.Note}, {"action", prompt.Action}, {"price", prompt.Price}});
    m_Input.Set({{"placeholder", prompt.Placeholder}, {"maximumLength", prompt.MaxLength}});
    SetText(prompt.Text);
    SetFailure({});
    ShowDialog();
}

void TextPromptUI::Confirm() {
    // The process panel covers the button, but not the Enter key.
    if (!IsShown() || Find<ProcessPanelUI>()->IsActive())
        return;
    SetFailure({});
    const Callback<const std::string&> onConfirmed = m_OnConfirmed;
    onConfirmed(Text::Trim(m_Input.Text()));
}

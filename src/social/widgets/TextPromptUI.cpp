#include "social/widgets/TextPromptUI.h"

#include "engine/text/Text.h"
#include "foundation/popups/ProcessPanelUI.h"

void TextPromptUI::OnCreate() {
    m_Confirm.OnClicked.Subscribe(this, &TextPromptUI::Confirm);
    m_Input.OnSubmitted.Subscribe(this, &TextPromptUI::Confirm);
    // A refusal was of the line as it stood then; left up, it would seem to refuse the new one as well.
    m_Input.OnEdited.Subscribe(this, [this] {
        if (m_Input.Text() != m_RefusedText)
            m_View.Set("failure", "");
    });
}

void TextPromptUI::SetFailure(std::string_view text) {
    m_RefusedText = m_Input.Text();
    m_View.Set("failure", text);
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

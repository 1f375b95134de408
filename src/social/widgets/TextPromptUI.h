#pragma once

#include "foundation/popups/ModalDialog.h"

/// What a `TextPromptUI` asks. All of it is plain text.
struct TextPrompt {
    std::string Title;
    std::string Note;
    std::string Placeholder;
    std::string Action;
    /// What the field holds at first.
    std::string Text{};
    /// In gems; 0 shows no price.
    int Price = 0;
    int MaxLength = 100;
};

/// Asks for one line, such as a name. It stays open when confirmed, so that a refused line need not be typed again.
class TextPromptUI : public ModalDialog {
public:
    TextPromptUI() : ModalDialog("social/widgets/TextPromptUI.qml") {}

    /// `onConfirmed` gets the line without the blanks around it.
    void Open(const TextPrompt& prompt, Callback<const std::string&> onConfirmed);
    void SetText(std::string text) { m_Input.SetText(std::move(text)); }
    /// Shown under the field until the player changes what was refused.
    void SetFailure(std::string_view text);

private:
    void OnCreate() override;
    void Confirm();

    ui::TextField m_Input{m_View, "promptInput"};
    ui::Button m_Confirm{m_View, "promptConfirm"};
    Callback<const std::string&> m_OnConfirmed;
    std::string m_RefusedText;
};

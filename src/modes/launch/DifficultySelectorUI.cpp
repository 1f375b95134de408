/*
 * Steps through a list of difficulties with two arrows. Setup, the arrows and outside callers all
 * go through Select, which updates the text and arrows and raises the event.
 */
#include "modes/launch/DifficultySelectorUI.h"

#include "engine/core/Enum.h"

DifficultySelectorUI::DifficultySelectorUI(ui::View& view, std::string name)
    : Widget(view, name),
      m_Text(view, name + "Text"),
      m_ArrowLeft(view, name + "Left"),
      m_ArrowRight(view, name + "Right") {
    m_ArrowLeft.OnClicked.Subscribe(this, [this] { SelectClick(false); });
    m_ArrowRight.OnClicked.Subscribe(this, [this] { SelectClick(true); });
}

void DifficultySelectorUI::Setup(std::vector<Difficulty> items) {
    if (items.empty())
        return;
    m_Difficulties = std::move(items);
    // Raises OnItemSelected too, so listeners subscribed beforehand learn the starting difficulty.
    Select(0);
}

void DifficultySelectorUI::Select(int index) {
    // Must be set before GetSelected, which reads it. The index is not clamped: with a filled
    // list, at() throws when it is out of range.
    m_SelectedIndex = index;
    const Difficulty difficulty = GetSelected();
    m_Text.SetText(EnumName(difficulty));
    // With three items, index 0 disables the left arrow and index 2 the right; a single item
    // disables both.
    m_ArrowLeft.SetInteractable(index > 0);
    m_ArrowRight.SetInteractable(index < static_cast<int>(m_Difficulties.size()) - 1);
    OnItemSelected.Raise(difficulty);
}

void DifficultySelectorUI::SelectClick(bool next) {
    if (m_Difficulties.empty())
        return;
    if (next && m_SelectedIndex < static_cast<int>(m_Difficulties.size()) - 1)
        Select(m_SelectedIndex + 1);
    else if (!next && m_SelectedIndex > 0)
        Select(m_SelectedIndex - 1);
}

Difficulty DifficultySelectorUI::GetSelected() const {
    return m_Difficulties.empty() ? Difficulty::Normal : m_Difficulties.at(m_SelectedIndex);
}

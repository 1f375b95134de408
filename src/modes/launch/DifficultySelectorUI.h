#pragma once

#include "contract/GameMode.h"
#include "engine/core/Event.h"
#include "engine/ui/Widgets.h"

#include <vector>

/// A difficulty between two arrows, each of which steps to the next one on its side while there is one.
class DifficultySelectorUI : public ui::Widget {
public:
    Event<Difficulty> OnItemSelected;

    /// `name` is the selector's; its arrows and text are that name followed by "Left", "Right" and "Text".
    DifficultySelectorUI(ui::View& view, std::string name);

    /// An empty list changes nothing.
    void Setup(std::vector<Difficulty> items);
    void Select(int index);
    /// Steps on when `next`, back otherwise; nothing past either end, nor without a list.
    void SelectClick(bool next);
    void Activate(bool activate) { SetVisible(activate); }
    Difficulty GetSelected() const;

private:
    std::vector<Difficulty> m_Difficulties;
    int m_SelectedIndex = 0;
    ui::Label m_Text;
    ui::Button m_ArrowLeft;
    ui::Button m_ArrowRight;
};

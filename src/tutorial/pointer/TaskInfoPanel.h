#pragma once

#include "engine/ui/Widgets.h"

/// The guide's instruction, along the top edge of a match.
class TaskInfoPanel : public ui::View {
public:
    /// Hidden until its owner shows it.
    ui::Button Dismiss{*this, "dismissHints"};
    static constexpr const char* kWordsName = "taskWords";

    TaskInfoPanel();

    /// `text` is mark-up.
    void Say(std::string_view text);
    /// Shows the panel with whatever its owner writes into `kWordsName`.
    void Reveal();

private:
    ui::Clip m_Refresh{*this, "refresh_tut_info_panel"};
};

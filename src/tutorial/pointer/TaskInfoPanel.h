#pragma once

#include "engine/ui/Widgets.h"

/// The guide's instruction, along the top edge of a match.
class TaskInfoPanel : public ui::View {
public:
    /// Hidden until its owner shows it.
    ui::Button Dismiss{*this, "dismissHints"};

    TaskInfoPanel();

    /// `text` is mark-up.
    void Say(std::string_view text);

private:
    ui::Clip m_Refresh{*this, "refresh_tut_info_panel"};
};

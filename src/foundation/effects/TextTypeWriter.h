#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// A `Label` that types out its mark-up, one character or one whole tag a frame, in routines of its owner.
class TextTypeWriter : public ui::Label {
public:
    TextTypeWriter(Component& owner, ui::View& view, std::string name) : Label(view, std::move(name)), m_Owner(owner) {}

    /// Takes the place of whatever is being typed: two typings at once would mix their letters in one text.
    void TypeWrite(std::string_view content);
    /// Shows the whole text at once.
    void Finish();
    /// Leaves the text as far as it was typed.
    void Stop() { m_Typing.Stop(); }
    bool Running() const { return m_Typing.IsRunning(); }

private:
    Routine Type(std::string content);

    Component& m_Owner;
    RoutineHandle m_Typing;
};

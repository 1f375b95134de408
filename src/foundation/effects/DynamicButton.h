#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/View.h"

/// The base of the menu entries that are there only while something can be claimed.
class DynamicButton : public Component {
public:
    bool IsShown() const { return m_View.IsVisible(); }

    /// After the entry has shown or hidden itself.
    Event<> OnRefreshed;

protected:
    DynamicButton(std::string file, std::string dock) : m_View(std::move(file), std::move(dock)) {}

    void SetShown(bool shown) {
        m_View.SetVisible(shown);
        OnRefreshed.Raise();
    }

    ui::View m_View;
};

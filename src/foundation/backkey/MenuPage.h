#pragma once

#include "engine/ui/Widgets.h"
#include "foundation/backkey/BackPressMono.h"

/// The base of a menu whose view is a kit `Page`. Its back button and the back key do the same.
class MenuPage : public BackPressMono {
public:
    std::function<void()> GetBackPressAction() final;

protected:
    explicit MenuPage(std::string file);

    /// Shows or hides the page, and raises `OnOpened`.
    void SetShown(bool shown);
    virtual void OnBack() { SetShown(false); }

    ui::View m_View;
    ui::Button m_Back{m_View, "back"};
};

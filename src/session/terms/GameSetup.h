#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/View.h"
#include "engine/ui/Widgets.h"
#include "foundation/popups/IMenuCover.h"

/// A new player's first visit to the menu: the terms, and then a look and a name.
class GameSetup : public Component, public IMenuCover {
public:
    /// The barber, opened after the terms were accepted, has been closed.
    Event<> OnUIClosed;

    /// As the login payload has it.
    bool IsTermsAccepted() const;
    bool CoversMenu() const override { return m_Panel.IsVisible(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void AcceptClick();
    void OpenNaming();

    ui::View m_Panel{"session/terms/GameSetup.qml", ui::Layer::Popup};
    ui::Button m_Accept{m_Panel, "acceptTerms"};
    ui::Button m_Terms{m_Panel, "readTerms"};
    ui::Button m_Privacy{m_Panel, "readPrivacy"};
};

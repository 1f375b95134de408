#pragma once

#include "engine/ui/Widgets.h"
#include "foundation/popups/IMenuCover.h"
#include "hero/barber/CharacterVisuals.h"

/// The barber's: the player steps through hair, faces and skin colours, and at the first launch also picks a name.
/// Leaving without confirming keeps the old look. Opened from the hero menu, it closes with it.
class BarberUI : public Component, public IMenuCover {
public:
    Event<bool> OnOpened;

    void Open(bool open);
    /// It then closes only once the backend has accepted a name.
    void OpenWithNameModule();
    bool IsShown() const { return m_View.IsVisible(); }
    bool CoversMenu() const override { return IsShown(); }

private:
    void OnCreate() override;
    void SetNaming(bool naming);
    void Step(CharacterVisual piece, bool forwards);
    void SetLook(const CharacterVisualsData& look);
    void ConfirmClick();
    void ConfirmLook();
    void ConfirmName();
    void OnNameAccepted(const std::string& name);
    void RefuseName();

    CharacterVisualsData m_SelectedVisuals;
    bool m_IsNaming = false;

    ui::View m_View{"hero/barber/BarberUI.qml", ui::Layer::Screen};
    ui::Button m_Back{m_View, "back"};

    ui::Button m_Randomize{m_View, "randomize"};
    ui::Button m_Confirm{m_View, "confirmLook"};
    ui::List m_Pieces{m_View, "lookPieces"};
    ui::TextField m_Name{m_View, "nameInput"};
    std::string m_RefusedName;
    ui::Label m_ErrorText{m_View, "nameError"};
};

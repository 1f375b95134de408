#pragma once

#include "engine/ui/Widgets.h"
#include "foundation/backkey/MenuPage.h"
#include "hero/barber/CharacterVisuals.h"

/// The barber's: the player steps through hair, faces and skin colours, and at the first launch also picks a name.
/// Leaving without confirming keeps the old look.
class BarberUI : public MenuPage {
public:
    int GetId() const override { return 12; }
    BarberUI() : MenuPage("hero/barber/BarberUI.qml") {}

    void Open(bool open);
    /// It then closes only once the backend has accepted a name.
    void OpenWithNameModule();

    bool IsBackPressAllowed() const override { return !m_IsNaming; }

private:
    void OnCreate() override;
    void OnBack() override { Open(false); }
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

    ui::Button m_Randomize{m_View, "randomize"};
    ui::Button m_Confirm{m_View, "confirmLook"};
    ui::List m_Pieces{m_View, "lookPieces"};
    ui::TextField m_Name{m_View, "nameInput"};
    std::string m_RefusedName;
    ui::Label m_ErrorText{m_View, "nameError"};
};

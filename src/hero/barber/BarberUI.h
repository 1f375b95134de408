#pragma once

#include "engine/ui/Widgets.h"
#include "foundation/backkey/BackPressMono.h"
#include "hero/barber/CharacterVisuals.h"

/// The barber's: the player steps through hair, faces and skin colours, and at the first launch also picks a name.
/// Leaving without confirming keeps the old look.
class BarberUI : public BackPressMono {
public:
    void Open(bool open);
    /// It then closes only once the backend has accepted a name.
    void OpenWithNameModule();

    std::function<void()> GetBackPressAction() override;
    bool IsBackPressAllowed() const override { return !m_IsNaming; }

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
    ui::Label m_ErrorText{m_View, "nameError"};
};

#pragma once

#include "engine/ui/Widgets.h"
#include "foundation/backkey/MenuPage.h"

class BuildSaves;

/// The slots of saved builds: a tap fills an empty one or applies a full one, and a long press empties it.
class BuildSavesUI : public MenuPage {
public:
    int GetId() const override { return 3; }
    BuildSavesUI() : MenuPage("hero/builds/BuildSavesUI.qml") {}

    void ActivateSavesClick(bool open);

private:
    void OnCreate() override;
    void OnBack() override { ActivateSavesClick(false); }
    void Refresh();
    void SlotClick(int slot);
    void AskToDelete(int slot);
    void ConfirmNameClick();

    Ref<BuildSaves> m_Saves;
    int m_SlotToName = 0;

    ui::Button m_Help{m_View, "buildsHelp"};
    ui::List m_Slots{m_View, "buildSlots"};

    ui::View m_NameView{"hero/builds/BuildNameInput.qml", ui::Layer::Popup};
    ui::Button m_CloseName{m_NameView, "close"};
    ui::Button m_ConfirmName{m_NameView, "saveBuild"};
    ui::TextField m_Name{m_NameView, "buildName"};
    ui::Widget m_InvalidName{m_NameView, "invalidName"};
};

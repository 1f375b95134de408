#pragma once

#include "foundation/popups/ModalDialog.h"

struct Pet;

/// Asks before a pet's generation is raised, and names the shards of the next rarity that come back.
class PetUpgradeUI : public ModalDialog {
public:
    PetUpgradeUI() : ModalDialog("hero/pets/PetUpgradeUI.qml") {}

    /// It stays open on a yes, until the caller hides it.
    void Show(const Pet& pet, Callback<> onConfirmed);

private:
    void OnCreate() override;

    Callback<> m_OnConfirmed;
    ui::Label m_Info{m_View, "info"};
    ui::Widget m_Compensation{m_View, "compensation"};
    ui::Button m_Confirm{m_View, "confirmLevelUp"};
    ui::Button m_Cancel{m_View, "cancelLevelUp"};
};

#pragma once

#include "contract/GameMode.h"
#include "foundation/popups/ModalDialog.h"
#include "modes/launch/PossibleLootUI.h"
#include "rewards/currency/TicketPurchaseItem.h"

/// What the launch dialog says about a run.
struct LaunchPanelData {
    std::string Title;
    std::string Description;
    /// A sprite; empty for tickets.
    std::string PriceIcon;
    int Price = 0;
    /// Today's first-run bonus, as a fraction.
    float LootBonus = 0;
    ::GameMode GameMode = ::GameMode::Tower;
};

/// The dialog from which a run of the tower or the draft is launched.
class ModularLaunchPanel : public ModalDialog {
public:
    ModularLaunchPanel() : ModalDialog("modes/launch/ModularLaunchPanel.qml") {}

    /// The launch button calls `onLaunch`, which pays and calls `Hide`.
    void Show(const LaunchPanelData& data, Callback<> onLaunch);

private:
    void OnCreate() override;

    ui::Button m_LaunchButton{m_View, "launch"};
    TicketPurchaseItem m_Price{m_LaunchButton, "cost"};
    ui::Button m_TowerRanks{m_View, "towerRanks"};
    PossibleLootUI m_Loot{m_View, "launchLoot"};
    Callback<> m_OnLaunch;
};

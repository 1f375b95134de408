#pragma once

#include "contract/GameMode.h"
#include "engine/scene/Component.h"
#include "engine/ui/View.h"
#include "modes/launch/PossibleLootUI.h"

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
class ModularLaunchPanel : public Component {
public:
    /// The launch button calls `onLaunch`, which pays and calls `Hide`.
    void Show(const LaunchPanelData& data, Callback<> onLaunch);
    void Hide();

private:
    void OnCreate() override;

    ui::View m_LaunchPanel{"modes/launch/ModularLaunchPanel.qml", ui::Layer::Popup};
    ui::Button m_LaunchButton{m_LaunchPanel, "launch"};
    ui::Button m_Close{m_LaunchPanel, "close"};
    PossibleLootUI m_Loot{m_LaunchPanel, "launchLoot"};
    Callback<> m_OnLaunch;
};

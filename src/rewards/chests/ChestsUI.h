#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "foundation/backkey/IBackKeyBlocker.h"
#include "modes/menu/MenuDocks.h"
#include "modes/menu/MenuEntry.h"
#include "rewards/obtainables/Obtainable.h"

class Chest;
class Chests;

/// The treasure room, and its menu entry, which is there only while the player has chests.
class ChestsUI : public Component, public IBackKeyBlocker {
public:
    /// Does not open without a chest.
    void OpenChestsPanelClick(bool open);
    bool IsOpen() const { return m_View.IsVisible(); }
    bool BlocksBackKey() const override { return IsOpen(); }

    /// True when the panel opens, false when it closes.
    Event<bool> OnChestPanelOpened;

private:
    void OnCreate() override;
    void RefreshTotal();
    void PrepareNextChest();
    void PrepareChest(const Chest& chest);
    void OpenChestsClick(int amount);
    Routine OpenChests(int amount);
    void AbandonOpening();
    void SetOpening(bool opening);

    Ref<Chests> m_Chests;
    const Chest* m_Prepared = nullptr;
    std::optional<Obtainables> m_Rewards;
    RoutineHandle m_Opening;
    bool m_IsBusy = false;

    MenuEntry m_Entry{MenuDocks::Chests, "Chests", "rewards/chest-wood"};
    ui::View m_View{"rewards/chests/ChestsUI.qml", ui::Layer::Screen};
    ui::Button m_ReturnButton{m_View, "back"};
    ui::Button m_OpenButton{m_View, "openChest"};
    ui::Button m_OpenMultipleButton{m_View, "openChests"};
    ui::Button m_InfoButton{m_View, "rarityInfo"};
    ui::Button m_Pedestal{m_View, "pedestal"};
    ui::List m_Kinds{m_View, "chestKind"};
};
